#pragma once
// A chat room played from a script, behind a hand-written chat library: every
// fetch delivers the scripted chat text through the text callback (as a
// length-prefixed byte string, like the real library), every send is
// recorded, and a number of fetches can be told to deliver an empty text so
// that a test can play the text's late arrival while the program waits.

#include "chat/ChatLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>

struct SentMessage {
    QByteArray target;
    QByteArray text;

    bool operator==(const SentMessage&) const = default;
};

// The room's state, owned by the test; the library below only forwards to it,
// so the test keeps it while the session owns the library.
class ScriptedChat {
public:
    QByteArray transcript;        // what a fetch delivers, Windows-1252
    int emptyDeliveries = 0;      // this many next fetches deliver an empty text
    std::int16_t initResult = 0;  // InitDDE's answer

    int fetches = 0;
    int kills = 0;
    QList<SentMessage> sent;

    // The chat lines joined as the chat client joins them.
    void setLines(const QStringList& lines) { transcript = lines.join(QStringLiteral("\r\n")).toLatin1(); }

    // The texts sent, decoded, in the order sent.
    QStringList sentTexts() const {
        QStringList texts;
        for (const SentMessage& message : sent) texts.append(QString::fromLatin1(message.text));
        return texts;
    }

    // The scripted text arriving now, as a text callback outside any fetch.
    void deliverTranscript() { deliver(text_, transcript); }

    std::int16_t init(DapiStatusCallback status, DapiTextCallback text) {
        status_ = status;
        text_ = text;
        return initResult;
    }
    void fetch() {
        ++fetches;
        if (emptyDeliveries > 0) {
            --emptyDeliveries;
            deliver(text_, QByteArray());
        } else {
            deliverTranscript();
        }
        answer("0");
    }
    void communicate(const QByteArray& target, const QByteArray& text) {
        sent.append({target, text});
        answer("0");
    }
    void kill() {
        ++kills;
        answer("-1");
    }

private:
    void answer(const QByteArray& status) { deliver(status_, status); }

    // The 32-bit byte count stands just before the first byte; a NUL follows.
    static void deliver(void (*callback)(const char*), const QByteArray& bytes) {
        if (!callback) return;
        const std::int32_t count = static_cast<std::int32_t>(bytes.size());
        QByteArray buffer(sizeof count, '\0');
        std::memcpy(buffer.data(), &count, sizeof count);
        buffer.append(bytes);
        callback(buffer.constData() + sizeof count);
    }

    DapiStatusCallback status_ = nullptr;
    DapiTextCallback text_ = nullptr;
};

class ScriptedChatLibrary : public ChatLibrary {
public:
    explicit ScriptedChatLibrary(ScriptedChat& room) : room_(room) {}

    std::int16_t InitDDE(const QByteArray&, DapiStatusCallback status, DapiMessageCallback,
                         DapiTextCallback text) override {
        return room_.init(status, text);
    }
    void KillDDE() override { room_.kill(); }
    void DapiRegister(const QByteArray&) override {}
    void DapiCommunicate(const QByteArray&, std::int16_t, const QByteArray& target,
                         const QByteArray& text) override {
        room_.communicate(target, text);
    }
    void DapiGetAllText(const QByteArray&) override { room_.fetch(); }

private:
    ScriptedChat& room_;
};
