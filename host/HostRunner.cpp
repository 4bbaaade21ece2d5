#include "host/HostRunner.h"

#include "host/HostLog.h"
#include "host/PrivateMessage.h"

HostRunner::HostRunner(std::unique_ptr<ChatLibrary> library, HostGame game)
    : link_(std::move(library)), game_(std::move(game)) {
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTick);
    connect(&timer_, &QTimer::timeout, this, &HostRunner::tick);
}

bool HostRunner::start() {
    if (!link_.start()) return false;
    // What the chat held before the host came is read, and left alone.
    readChat();
    timer_.start();
    return true;
}

void HostRunner::stop() {
    timer_.stop();
    link_.stop();
}

void HostRunner::log(const QString& text) const { LogLine(now(), text); }

void HostRunner::tick() {
    readChat();
    send(game_.advance(now()));
}

void HostRunner::readChat() {
    link_.ClearTranscript();
    link_.FetchAllText();
    // A failed fetch leaves no text to go by; an empty room answers "0".
    if (link_.DapiStatus() != u"0") return;
    for (const QString& line : reader_.newLines(link_.Transcript())) {
        const auto message = ReadPrivateMessage(line);
        if (!message) continue;
        log(QString("<- %1: %2").arg(message->from, message->text));
        send(game_.privateMessage(playerOf(message->from), message->from, message->text, now()));
    }
}

PlayerId HostRunner::playerOf(const QString& nick) {
    // The chat text names no user but by nick; nicks compare without case.
    const auto [found, added] = players_.try_emplace(nick.toLower(), players_.size() + 1);
    return found->second;
}

void HostRunner::send(const QList<Outgoing>& messages) {
    for (const Outgoing& message : messages) {
        link_.SendToUser(message.target, message.text);
        log(QString("-> %1: %2").arg(message.target, message.text));
        if (link_.DapiStatus() != u"0")
            log(QString("   not sent: the chat library answered status \"%1\"").arg(link_.DapiStatus()));
        if (!message.call.isEmpty()) game_.callLeft(message.call, now());
    }
}
