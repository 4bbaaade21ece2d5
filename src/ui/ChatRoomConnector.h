#pragma once
// Opens the chat room with its settings as they are now. The passwords come
// from the desktop's secret store (both kinds, one after the other, each
// answering later) once the player has given one in the Chat Room dialog;
// where there is no store, the player is told once and asked at each
// connect. Then the session starts the link anew; a start that fails is
// told in words, and the program goes on with the link down so the player
// can mend the settings.

#include "chat/ChatLink.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class BingoSession;
class PasswordStore;
class QWidget;

// The chat room's passwords for one start; empty: none.
struct RoomPasswords {
    QString server;
    QString account;
};

class ChatRoomConnector : public QObject {
    Q_OBJECT
public:
    // window: the parent of the questions asked, if any.
    ChatRoomConnector(BingoSession& session, PasswordStore& store, QWidget* window);
    void setStore(PasswordStore& store) { store_ = &store; }

    // Reads the passwords of the room the settings name, then starts the link.
    void reconnect();
    // Starts the link with these passwords, the store left alone.
    void reconnectWith(const RoomPasswords& passwords);
    // The passwords of the room the settings name, answered later.
    void fetchPasswords(std::function<void(const RoomPasswords&)> then);
    // Tells the player, once a run, that there is no secret store.
    void tellNoStore();

    // The player gave a password of this kind in the dialog (the program's
    // preference; the password itself is in the store).
    static void notePasswordGiven(ChatLink::PasswordKind kind);
    static ChatLink::PasswordKind preferredKind();

signals:
    void reconnected(bool started);

private:
    struct Fetch;
    void readNext(std::shared_ptr<Fetch> fetch);
    void askPlayer(const Fetch& fetch);

    BingoSession& session_;
    PasswordStore* store_;
    QPointer<QWidget> window_;
};
