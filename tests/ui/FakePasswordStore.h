#pragma once
// A secret store held in memory for window tests. Like the desktop's, it
// answers from the event loop, never inside the call; without a store
// (available false) every operation answers NoStore.

#include "ui/PasswordStore.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimer>

namespace uitest {

class FakePasswordStore : public PasswordStore {
public:
    QMap<QString, QString> entries;
    bool available = true;

    void read(const QString& key, Answer answer) override {
        later([this, key, answer] {
            if (!available) return answer(Result::NoStore, QString());
            if (!entries.contains(key)) return answer(Result::NotFound, QString());
            answer(Result::Done, entries.value(key));
        });
    }
    void write(const QString& key, const QString& password, Answer answer) override {
        later([this, key, password, answer] {
            if (!available) return answer(Result::NoStore, QString());
            entries.insert(key, password);
            answer(Result::Done, QString());
        });
    }
    void remove(const QString& key, Answer answer) override {
        later([this, key, answer] {
            if (!available) return answer(Result::NoStore, QString());
            answer(entries.remove(key) > 0 ? Result::Done : Result::NotFound, QString());
        });
    }

private:
    void later(std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); }
};

// Lets queued answers (and the steps they start) run.
inline void settle() {
    for (int round = 0; round < 10; ++round) QCoreApplication::processEvents();
}

}  // namespace uitest
