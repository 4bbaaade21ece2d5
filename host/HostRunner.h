#pragma once
// Runs a HostGame on an IRC connection of its own, event by event: the
// connection's events (a message arrived, one of ours was written, the link
// went down or came back, someone joined, left, changed nick or operator
// status) are carried to the event loop's thread and answered there. A call
// counts for the game once it has been written to the server. Game lines go
// out before answers; answers are kept within a budget per user and a bound
// on how many wait at once. Winners who claim on the same call are named in
// one line. Logs each message that comes in or goes out.

#include "host/AnswerBudget.h"
#include "host/HostGame.h"
#include "host/PlayerRoster.h"

#include "IrcConnection.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <mutex>

class HostRunner : public QObject {
    Q_OBJECT
public:
    // How often the game is asked whether something falls due.
    static constexpr std::chrono::milliseconds kTick{10};
    // Answers handed to the connection and not yet written to the server;
    // the rest wait here, in order, up to kMostHeldAnswers. Past that, what
    // players ask is still done but not answered.
    static constexpr qsizetype kMostWaitingAnswers = 4;
    static constexpr qsizetype kMostHeldAnswers = 5000;
    // How long a winner line waits for another winner's claim, so those who
    // completed on the same call are named in one line; each new winner
    // waits afresh, up to kLongestWinnerGathering from the first.
    static constexpr std::chrono::milliseconds kWinnerGathering{100};
    static constexpr std::chrono::milliseconds kLongestWinnerGathering{500};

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
    void sendNow(const Outgoing& message);
    void holdAnswer(const Outgoing& message);
    void sendHeldAnswers();
    void announceWinners();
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
    std::deque<Outgoing> heldAnswers_;
    QString winnersTarget_;
    QStringList gatheredWinners_;
    HostGame::Time firstWinnerAt_{0};
    QTimer winnerTimer_;
    QTimer timer_;
    QElapsedTimer clock_;
};
