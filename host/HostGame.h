#pragma once
// A host running bingo games in a channel, one after another: announces a
// game and names it, calls the numbers at a steady pace, keeps the players'
// registered cards and judges their claims. After a win, or a pause after the
// last call, the next game starts. Pure state: the caller hands in the time
// and the private messages that arrived, and sends what it gets back.

#include "host/ClaimCheck.h"

#include "calling/CallOrder.h"
#include "wincheck/BuiltInGameRules.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <random>

// A message to send: to the channel or to one player.
struct Outgoing {
    QString target;
    QString text;
    bool operator==(const Outgoing&) const = default;
};

struct HostTiming {
    std::chrono::milliseconds pace;   // between two calls
    std::chrono::milliseconds pause;  // from a win, or the last call, to the next game
};

class HostGame {
public:
    // Time on a steady clock, from any fixed start.
    using Time = std::chrono::milliseconds;
    enum class Phase { BeforeFirstGame, Calling, AllCalled, Won };

    // The first game starts at the first advance().
    HostGame(QString channel, const BuiltInGame& game, HostTiming timing, std::mt19937 random);

    // What falls due by now: the start of a game (the announcement and the
    // game's name), a call, or the end of a game nobody won followed by the
    // next one. One step per call, so a host that was held up does not rattle
    // off the calls it missed.
    QList<Outgoing> advance(Time now);
    // The host's answer to a message a player sent it alone: a card
    // registration, a Bingo or JackPot claim; other messages get none.
    QList<Outgoing> privateMessage(const QString& nick, const QString& text, Time now);

    Phase phase() const { return phase_; }
    // This game's calls so far as number texts ("07", "52"), in call order.
    const QStringList& calledNumbers() const { return called_; }

private:
    QList<Outgoing> startGame(Time now);
    QList<Outgoing> callNext(Time now);
    QList<Outgoing> claim(const QString& nick, Time now);
    QList<Outgoing> registration(const QString& nick, const QString& text);
    Outgoing toChannel(const QString& text) const { return {channel_, text}; }

    QString channel_;
    const BuiltInGame& game_;
    QString gameName_;
    HostTiming timing_;
    std::mt19937 random_;

    Phase phase_ = Phase::BeforeFirstGame;
    Time due_{0};
    calling::CallOrder order_{};
    QStringList called_;
    // Keyed by the nick in lower case, as chat servers compare nicks.
    QHash<QString, CardNumbers> cards_;
    QSet<QString> winners_;
};
