#pragma once
// A host running bingo games in a channel, one after another: announces a
// game and names it, proposes the numbers at a steady pace, keeps the
// players' registered cards and judges their claims against the calls that
// have left for the channel. After a win, or a pause after the last call, the
// next game starts. Pure state: the caller hands in the time, the link's
// events, the players' messages and the operators' commands, and sends what
// it gets back.

#include "host/GameCatalogue.h"
#include "host/Outgoing.h"
#include "host/OperatorCommand.h"
#include "host/PlayerCards.h"
#include "host/PlayerRequest.h"
#include "host/WinnerBook.h"

#include "calling/CallOrder.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <random>

struct HostTiming {
    std::chrono::milliseconds pace;   // between two calls
    std::chrono::milliseconds pause;  // from a win, or the last call, to the next game
    // The fastest pace an operator may set: what the link lets out.
    std::chrono::milliseconds shortestPace{std::chrono::milliseconds(10)};
};

struct HostSetup {
    QString channel;
    GameCatalogue games;
    QString game;  // the Bingo game played first; one of games
    HostTiming timing;
    // Where finished games are kept; none when null.
    std::shared_ptr<WinnerBook> winners = {};
};

class HostGame {
public:
    // Time on a steady clock, from any fixed start.
    using Time = std::chrono::milliseconds;
    // Stopped: by an operator, until one starts a game again.
    enum class Phase { BeforeFirstGame, Calling, AllCalled, Won, Stopped };

    // The first game starts at the first advance().
    HostGame(HostSetup setup, std::mt19937 random);

    // What falls due by now: the start of a game (the announcement and the
    // game's name), the next call, or the end of a game nobody won followed
    // by the next one. A call is only proposed: it counts once the runner
    // reports it left (callLeft), and no other call is proposed before then.
    // One step per call, so a host that was held up does not rattle off the
    // calls it missed.
    QList<Outgoing> advance(Time now);
    // The proposed call whose number text is numberText ("07") has left for
    // the channel at now; the next call is paced from then. A number that
    // was not the one proposed is ignored.
    void callLeft(const QString& numberText, Time now);

    // While the link is down nothing is called or judged. Coming back in the
    // middle of a game, the host tells the channel where the game stands.
    void linkDown(Time now);
    QList<Outgoing> linkUp(Time now);

    // The host's answer to a message a player sent it alone: a card
    // registration, a Bingo or JackPot claim, a question.
    QList<Outgoing> privateMessage(PlayerId player, const QString& nick, const QString& text, Time now);
    // The player's card goes with them to their new nick.
    void playerRenamed(PlayerId player, const QString& nick);
    // The player's card is forgotten: whoever takes the nick next has none.
    void playerLeft(PlayerId player);

    // A channel command ("!start", "!pace 4", …) from someone the caller has
    // found to be an operator. What changes the game is said in the channel;
    // a command that cannot be done is answered to the operator alone.
    QList<Outgoing> operatorCommand(const QString& nick, const QString& text, Time now);

    std::chrono::milliseconds pace() const { return timing_.pace; }
    const QString& gameName() const { return game_.name; }

    Phase phase() const { return phase_; }
    // This game's calls that have left, as number texts ("07", "52"), in order.
    const QStringList& calledNumbers() const { return called_; }
    // The call proposed and not yet reported as left.
    std::optional<QString> proposedCall() const { return proposed_; }

private:
    QList<Outgoing> startGame(Time now);
    QList<Outgoing> proposeNext();
    QList<Outgoing> claim(PlayerId player, const QString& nick, Time now);
    QList<Outgoing> jackpotClaim(PlayerId player, const QString& nick);
    QList<Outgoing> registration(PlayerId player, const QString& nick, const QString& text);
    QList<Outgoing> hint(const QString& nick, const QString& text, PlayerRequest request);
    void finishGame();
    bool inProgress() const { return phase_ == Phase::Calling || phase_ == Phase::AllCalled; }

    QList<Outgoing> start(const QString& nick, const QString& game, Time now);
    QList<Outgoing> stop(const QString& nick);
    QList<Outgoing> pauseCalls(const QString& nick);
    QList<Outgoing> resumeCalls(const QString& nick, Time now);
    QList<Outgoing> setPace(const QString& nick, const QString& seconds);
    QList<Outgoing> chooseGame(const QString& nick, const QString& name);
    QList<Outgoing> tellWinners(const QString& nick);
    Outgoing toChannel(const QString& text) const { return {channel_, text, Priority::Game}; }
    static Outgoing answer(const QString& nick, const QString& text) { return {nick, text, Priority::Answer}; }

    QString channel_;
    GameCatalogue games_;
    HostedGame game_;
    HostTiming timing_;
    std::mt19937 random_;

    std::shared_ptr<WinnerBook> book_;
    // Chosen by an operator for the next game.
    std::optional<HostedGame> nextGame_;

    Phase phase_ = Phase::BeforeFirstGame;
    bool linkDown_ = false;
    bool paused_ = false;
    Time due_{0};
    calling::CallOrder order_{};
    std::optional<QString> proposed_;
    QStringList called_;
    PlayerCards cards_;
    QList<PlayerId> winners_;
    QList<PlayerId> jackpotWinners_;
    // The finished game as kept in the book, once it has a winner.
    std::optional<WinnerBook::GameId> kept_;
};
