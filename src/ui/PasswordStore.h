#pragma once
// The desktop's secret store, where the chat room's passwords are kept (the
// program never writes one to a file). Every operation answers later through
// its callback, from the event loop: the store may have to ask the player to
// unlock it, and the window must not wait meanwhile.

#include "chat/ChatLink.h"

#include <QObject>
#include <QString>

#include <functional>

class PasswordStore : public QObject {
    Q_OBJECT
public:
    enum class Result { Done, NotFound, NoStore, Failed };
    // The password read (Done), or why the store failed (Failed).
    using Answer = std::function<void(Result result, const QString& text)>;

    using QObject::QObject;

    // The entry of a password: "irc:<server>:<nick>:server" or "...:account".
    static QString key(const QString& server, const QString& nick, ChatLink::PasswordKind kind);

    virtual void read(const QString& key, Answer answer) = 0;
    virtual void write(const QString& key, const QString& password, Answer answer) = 0;
    virtual void remove(const QString& key, Answer answer) = 0;
};

// The store of the desktop the program runs on, through QtKeychain, under
// the service "Quorvane".
class KeychainPasswordStore : public PasswordStore {
    Q_OBJECT
public:
    using PasswordStore::PasswordStore;

    void read(const QString& key, Answer answer) override;
    void write(const QString& key, const QString& password, Answer answer) override;
    void remove(const QString& key, Answer answer) override;
};
