#pragma once
// The chat room's state, always in view at the status line's right: a text
// such as "In #bingo as LuckyLou" (its accessible name; the tooltip names
// server, channel, nick and reason), and, while the server's certificate is
// not trusted, a "Trust this certificate…" button that shows the
// certificate and, on the player's yes, trusts it for that server and opens
// the room again. The state is read from the chat link every half second
// (the library answers from memory); a library that does not tell it hides
// the item.

#include "chat/ChatRoomState.h"
#include "ui/LinkStateText.h"

#include <QWidget>

#include <optional>

class BingoSession;
class ChatRoomConnector;
class ElidedLabel;
class QPushButton;
class QTimer;

class LinkStateItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int RefreshMs = 500;

    LinkStateItem(BingoSession& session, ChatRoomConnector& connector, QWidget* parent = nullptr);

    // Reads the state now (the timer does so on its own).
    void refresh();
    // The room the settings name, read again after they changed.
    void readConfiguredRoom();

private:
    void trustCertificate();
    bool askToTrust(const ServerCertificate& certificate);

    BingoSession& session_;
    ChatRoomConnector& connector_;
    ElidedLabel* text_;
    QPushButton* trust_;
    QTimer* timer_;
    ConfiguredRoom configured_;
    std::optional<ChatRoomState> shown_;
};
