#pragma once
// Runs a HostGame over the chat link: on every tick reads what the chat
// gained, hands the private messages to the game, lets the game move on by
// the time that has passed, and sends what it says. Logs each message that
// comes in or goes out.

#include "host/HostGame.h"
#include "host/TranscriptReader.h"

#include "chat/ChatLink.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class HostRunner : public QObject {
    Q_OBJECT
public:
    // How often the chat is read and the game moved on.
    static constexpr std::chrono::milliseconds kTick{10};

    HostRunner(std::unique_ptr<ChatLibrary> library, HostGame game);

    // Starts the chat link and the ticks; false when the link would not start.
    bool start();
    // Stops the ticks and takes the link down.
    void stop();

    void log(const QString& text) const;

private:
    void tick();
    void readChat();
    void send(const QList<Outgoing>& messages);
    PlayerId playerOf(const QString& nick);
    HostGame::Time now() const { return HostGame::Time(clock_.elapsed()); }

    ChatLink link_;
    HostGame game_;
    TranscriptReader reader_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::map<QString, PlayerId> players_;
};
