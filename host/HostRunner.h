#pragma once
// Runs a HostGame on an IRC connection of its own, event by event: the
// connection's events (a message arrived, one of ours was written, the link
// went down or came back, someone joined, left, changed nick or operator
// status) are carried to the event loop's thread and answered there. A call
// counts for the game once it has been written to the server. Game lines go
// out before answers; answers are kept within a budget per user and a bound
// on how many wait at once. Logs each message that comes in or goes out.

#include "host/AnswerBudget.h"
#include "host/HostGame.h"
#include "host/PlayerRoster.h"

#include "IrcConnection.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <mutex>

class HostRunner : public QObject {
    Q_OBJECT
public:
    // How often the game is asked whether something falls due.
    static constexpr std::chrono::milliseconds kTick{10};
    // Answers written to the connection and not yet to the server; past
    // this, what players ask is still done but not answered.
    static constexpr qsizetype kMostWaitingAnswers = 50;

    HostRunner(wadapi::IrcSettings settings, HostGame game, const QStringList& admins);
    ~HostRunner() override;

    // Starts the connection and the game's clock; false, with the reason in
    // error, when the connection cannot be made.
    bool start(QString& error);
    // Says QUIT and takes the connection down.
    void stop();

    void log(const QString& text) const;

private:
    // Lets the connection's thread reach the runner only while it lives.
    struct Mailbox {
        std::mutex mutex;
        HostRunner* runner = nullptr;
    };

    void onEvent(const wadapi::IrcEvent& event);
    void onMessage(const QString& nick, const QString& text, bool toChannel);
    void onWritten(std::uint64_t id);
    void onLinkDown();
    void onInChannel();
    void tick();
    void send(const QList<Outgoing>& messages);
    HostGame::Time now() const { return HostGame::Time(clock_.elapsed()); }

    wadapi::IrcSettings settings_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    std::shared_ptr<wadapi::IrcConnection> connection_;
    HostGame game_;
    PlayerRoster roster_;
    AnswerBudget budget_;
    bool inChannel_ = false;
    bool wasInChannel_ = false;
    // Calls handed to the connection and not yet written, by message id.
    std::map<std::uint64_t, QString> waitingCalls_;
    QSet<std::uint64_t> waitingAnswers_;
    QTimer timer_;
    QElapsedTimer clock_;
};
