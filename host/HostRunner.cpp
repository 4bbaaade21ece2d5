/*
 * Drives the game from two sources on the event loop's thread: connection events, posted across
 * from the connection's thread through a shared mailbox, and a timer that asks the game what falls
 * due. Everything the game returns passes through send(), which sorts it three ways. Winner lines
 * are gathered into one, private answers queue behind a cap on how many the connection holds
 * unwritten, and other lines go straight out. The message ids the connection returns tie later
 * Written and Dropped events back to waiting answers and calls, so a call reaches the game only
 * once it has been written.
 */
#include "host/HostRunner.h"

#include "host/HostLog.h"
#include "host/HostReplies.h"

#include "IrcSession.h"
#include "textio/Windows1252.h"

namespace {

using Kind = wadapi::IrcEvent::Kind;

// Text crosses the IRC boundary as Windows-1252 in both directions: decoded on the way in, encoded
// on the way out.
QString text(const std::string& windows1252) { return windows1252::decode(QByteArrayView(windows1252)); }

std::string bytes(const QString& text) { return windows1252::encode(text).toStdString(); }

// The one answer a flooder gets before being ignored for a while.
constexpr auto kSlowDown = "Slow down, please: your messages get no answer for a minute.";
// Channel commands start so; only operators' are heeded.
constexpr QChar kCommandMark = u'!';

}  // namespace

HostRunner::HostRunner(wadapi::IrcSettings settings, HostGame game, const QStringList& admins)
    : settings_(std::move(settings)), game_(std::move(game)), roster_(admins) {
    // The connection's callback holds its own copy of the mailbox pointer, so the mailbox can
    // outlive the runner; its runner field is what decides whether events are still delivered.
    mailbox_->runner = this;
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTick);
    connect(&timer_, &QTimer::timeout, this, &HostRunner::tick);
    winnerTimer_.setSingleShot(true);
    winnerTimer_.setTimerType(Qt::PreciseTimer);
    connect(&winnerTimer_, &QTimer::timeout, this, &HostRunner::announceWinners);
}

HostRunner::~HostRunner() {
    stop();
    // The pointer is cleared under the same lock the callback takes, so an event arriving during
    // or after destruction is dropped instead of being posted to a destroyed object.
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->runner = nullptr;
}

bool HostRunner::start(QString& error) {
    std::string problem;
    connection_ = wadapi::IrcConnection::create(
        settings_, [](std::string) {}, problem,
        [mailbox = mailbox_](wadapi::IrcEvent event) {
            // The callback runs on the connection's thread and only queues onEvent onto the
            // runner's thread, so game and roster state are touched from one thread.
            const std::lock_guard lock(mailbox->mutex);
            if (!mailbox->runner) return;
            QMetaObject::invokeMethod(
                mailbox->runner, [runner = mailbox->runner, event = std::move(event)] { runner->onEvent(event); },
                Qt::QueuedConnection);
        });
    if (!connection_) {
        error = QString::fromStdString(problem);
        return false;
    }
    // The tick timer starts only once the connection exists; until the channel is joined, tick()
    // still does nothing.
    connection_->start();
    timer_.start();
    return true;
}

void HostRunner::stop() {
    timer_.stop();
    if (connection_) connection_->stop();
}

void HostRunner::log(const QString& line) const { LogLine(now(), line); }

void HostRunner::onEvent(const wadapi::IrcEvent& event) {
    switch (event.kind) {
    case Kind::InChannel:
        return onInChannel();
    case Kind::LinkDown:
        return onLinkDown();
    case Kind::Message:
        return onMessage(text(event.nick), text(event.text), event.toChannel);
    case Kind::Written:
        return onWritten(event.id);
    case Kind::Dropped:
        // A dropped answer frees its place as a written one does.
        if (waitingAnswers_.remove(event.id)) sendHeldAnswers();
        return;
    case Kind::NickChanged:
        if (const auto player = roster_.renamed(text(event.nick), text(event.newNick)))
            game_.playerRenamed(*player, text(event.newNick));
        return;
    case Kind::Joined:
        return;
    case Kind::Left:
        if (const auto player = roster_.left(text(event.nick))) game_.playerLeft(*player);
        return;
    case Kind::OperatorSet:
        return roster_.setOperator(text(event.nick), event.op);
    }
}

void HostRunner::onInChannel() {
    inChannel_ = true;
    log("in the channel");
    // linkUp() is sent only on a return to the channel, not on the first join, because
    // wasInChannel_ is set only after this check.
    if (wasInChannel_) send(game_.linkUp(now()));
    wasInChannel_ = true;
}

void HostRunner::onLinkDown() {
    // A second link-down, or one before the first join, changes nothing.
    if (!inChannel_) return;
    inChannel_ = false;
    log("the link is down: the game waits");
    game_.linkDown(now());
    roster_.forgetOperators();
    // A call that has not left will be proposed again when the link is back.
    for (const auto& [id, call] : waitingCalls_) connection_->withdraw(id);
    waitingCalls_.clear();
}

void HostRunner::onMessage(const QString& nick, const QString& message, bool toChannel) {
    if (toChannel) {
        // Channel chat, and commands from anyone who may not run the channel, are neither answered
        // nor logged.
        if (message.startsWith(kCommandMark) && roster_.mayRunTheChannel(nick)) {
            log(QString("<- %1 (operator): %2").arg(nick, message));
            send(game_.operatorCommand(nick, message, now()));
        }
        return;
    }
    // Private messages pass the per-nick budget before anything else. Ignore drops them silently,
    // and SlowDown sends one kSlowDown answer and drops the message, so the game never sees
    // either.
    switch (budget_.admit(IrcNickKey(nick), now())) {
    case AnswerBudget::Admission::Ignore:
        return;
    case AnswerBudget::Admission::SlowDown:
        log(QString("<- %1 (ignored for a while): %2").arg(nick, message.left(200)));
        send({{nick, QString::fromLatin1(kSlowDown), Priority::Answer}});
        return;
    case AnswerBudget::Admission::Answer:
        break;
    }
    const auto player = roster_.playerOf(nick);
    // When the roster gives no player, for example because it has no room for another, the message
    // is only logged and gets no answer.
    if (!player) {
        log(QString("<- %1 (no room for another player): %2").arg(nick, message.left(200)));
        return;
    }
    log(QString("<- %1: %2").arg(nick, message.left(200)));
    send(game_.privateMessage(*player, nick, message, now()));
}

void HostRunner::onWritten(std::uint64_t id) {
    // Freeing an answer's slot lets the next held answer go. If the id was a call instead, the
    // game learns it has left and the call is forgotten.
    if (waitingAnswers_.remove(id)) sendHeldAnswers();
    const auto call = waitingCalls_.find(id);
    if (call == waitingCalls_.end()) return;
    game_.callLeft(call->second, now());
    waitingCalls_.erase(call);
}

void HostRunner::holdAnswer(const Outgoing& message) {
    // Past kMostHeldAnswers held answers, each new one is logged and discarded.
    if (static_cast<qsizetype>(heldAnswers_.size()) >= kMostHeldAnswers) {
        log(QString("   too many answers waiting, not sent to %1: %2").arg(message.target, message.text));
        return;
    }
    heldAnswers_.push_back(message);
    sendHeldAnswers();
}

void HostRunner::sendHeldAnswers() {
    // With 4 answers unwritten and 10 held, nothing goes out; each later Written or Dropped event
    // frees one slot and lets one held answer leave, in order.
    while (!heldAnswers_.empty() && waitingAnswers_.size() < kMostWaitingAnswers) {
        const Outgoing next = std::move(heldAnswers_.front());
        heldAnswers_.pop_front();
        sendNow(next);
    }
}

void HostRunner::tick() {
    if (inChannel_) send(game_.advance(now()));
}

void HostRunner::send(const QList<Outgoing>& messages) {
    // winner() with an empty nick yields the bare prefix, so "We have a winner: alice" is kept as
    // "alice".
    const QString winnerLine = replies::winner({});
    for (const Outgoing& message : messages) {
        if (message.priority == Priority::Game && message.text.startsWith(winnerLine)) {
            if (gatheredWinners_.isEmpty()) firstWinnerAt_ = now();
            // Only the latest winner's target is kept, and the gathered line goes there.
            winnersTarget_ = message.target;
            gatheredWinners_.append(message.text.sliced(winnerLine.size()));
            // Each winner restarts the timer for kWinnerGathering, but never past
            // kLongestWinnerGathering from the first. With the first winner at 0 ms and another at
            // 450 ms, the timer gets min(100, 500 - 450) = 50 ms. Past 500 ms the result is
            // negative and is clamped to zero.
            const auto gathering = std::min(kWinnerGathering, kLongestWinnerGathering - (now() - firstWinnerAt_));
            winnerTimer_.start(std::max(gathering, std::chrono::milliseconds(0)));
            continue;
        }
        if (message.priority == Priority::Answer) {
            // Answers always go through the held queue, so they leave in the order the game gave
            // them.
            holdAnswer(message);
            continue;
        }
        // Whatever the game says next comes after the winners it follows.
        if (!gatheredWinners_.isEmpty()) announceWinners();
        sendNow(message);
    }
}

void HostRunner::announceWinners() {
    // Also called straight from send(), so the pending timer is cancelled to keep the line from
    // going twice.
    winnerTimer_.stop();
    if (gatheredWinners_.isEmpty()) return;
    const Outgoing line{winnersTarget_, replies::winner(gatheredWinners_.join(", ")), Priority::Game};
    gatheredWinners_.clear();
    sendNow(line);
}

void HostRunner::sendNow(const Outgoing& message) {
    using Urgency = wadapi::IrcConnection::Urgency;
    const bool answer = message.priority == Priority::Answer;
    const std::string target = bytes(message.target);
    // A message to an invalid target is dropped before an id exists, so no Written event is
    // awaited for it.
    if (!wadapi::IrcSession::isValidTarget(target)) return;
    const std::uint64_t id = connection_->sendMessage(wadapi::IrcSession::messageLines(target, bytes(message.text)),
                                                      answer ? Urgency::Answer : Urgency::Game);
    log(QString("-> %1: %2").arg(message.target, message.text));
    // The id is recorded so a later Written or Dropped event can free the answer's slot or report
    // the call.
    if (answer) waitingAnswers_.insert(id);
    if (!message.call.isEmpty()) waitingCalls_.emplace(id, message.call);
}
