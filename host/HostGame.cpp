/*
 * Runs games one after another as a state machine over Phase. advance() starts games and proposes
 * calls once due_ has passed, and callLeft() commits the proposal and sets the next due time.
 * Claims, registrations and operator commands are judged against called_. Methods return the lines
 * to send rather than sending them. Finished games go to the optional winner book, either at the
 * first winner or when a game ends unwon.
 */
#include "host/HostGame.h"

#include "host/HostReplies.h"
#include "host/RegistrationCheck.h"

#include "calling/BingoCall.h"
#include "calling/HostPhrases.h"

#include <cmath>

namespace {

QString text(std::string_view phrase) { return QString::fromLatin1(phrase); }

constexpr double kLongestPaceSeconds = 3600;

}  // namespace

// An unknown first game falls back to the first built-in game, which the catalogue's constructor
// adds; value_or evaluates that fallback lookup even when the requested name is found.
HostGame::HostGame(HostSetup setup, std::mt19937 random)
    : channel_(std::move(setup.channel)),
      games_(std::move(setup.games)),
      game_(games_.find(setup.game).value_or(*games_.find(BuiltInGameNames().first()))),
      timing_(setup.timing),
      random_(random),
      book_(std::move(setup.winners)) {}

QList<Outgoing> HostGame::advance(Time now) {
    // Nothing falls due while the link is down or calls are paused; due_ is kept and pushed to at
    // least one pace ahead when either ends.
    if (linkDown_ || paused_ || now < due_) return {};
    switch (phase_) {
    case Phase::Calling:
        // Only one proposal is out at a time: until callLeft reports it, repeated advance() calls
        // return nothing.
        return proposed_ ? QList<Outgoing>{} : proposeNext();
    case Phase::AllCalled:
        finishGame();
        // The unwon game is recorded, the channel is told nobody won, and the next game starts in
        // the same step.
        return QList<Outgoing>{toChannel(text(calling::kNoWinner))} + startGame(now);
    case Phase::Stopped:
        return {};
    case Phase::BeforeFirstGame:
    case Phase::Won:
        break;
    }
    return startGame(now);
}

QList<Outgoing> HostGame::startGame(Time now) {
    // An operator's choice is consumed here and stays game_ for later games until another is
    // chosen.
    if (nextGame_) game_ = *std::exchange(nextGame_, std::nullopt);
    order_ = calling::shuffledCallOrder(random_);
    called_.clear();
    proposed_.reset();
    winners_.clear();
    jackpotWinners_.clear();
    kept_.reset();
    cards_.startGame();
    phase_ = Phase::Calling;
    due_ = now + timing_.pace;
    return {toChannel(text(calling::kNewGameAnnouncement)), toChannel(replies::gameName(game_.name))};
}

QList<Outgoing> HostGame::proposeNext() {
    // called_.size() indexes the next unused number. This runs only while Calling, and callLeft
    // leaves Calling once every number of order_ is called, so the index stays in range.
    const int number = order_[static_cast<std::size_t>(called_.size())];
    proposed_ = QString::fromStdString(calling::numberText(number));
    Outgoing call = toChannel(QString::fromStdString(calling::callText(number)));
    // The number text rides along so the runner can hand it back to callLeft.
    call.call = *proposed_;
    return {call};
}

void HostGame::callLeft(const QString& numberText, Time now) {
    if (!proposed_ || *proposed_ != numberText) return;
    proposed_.reset();
    // After a win or a stop, the proposal is dropped and the number that left is not counted.
    if (phase_ != Phase::Calling) return;
    called_.append(numberText);
    if (static_cast<std::size_t>(called_.size()) == order_.size()) {
        // Claims on the last call still count until the pause is over.
        phase_ = Phase::AllCalled;
        due_ = now + timing_.pause;
    } else {
        due_ = now + timing_.pace;
    }
}

// A game nobody won is kept when it ends; a won game at its first winner.
void HostGame::finishGame() {
    // A won game was recorded by claim() at its first winner and kept_ holds its id, so only an
    // unwon game is written here.
    if (book_ && !kept_) book_->recordGame({game_.name, called_, {}});
}

void HostGame::linkDown(Time) {
    linkDown_ = true;
    // A call still waiting to leave did not reach the channel; the same
    // number is proposed again once the link is back.
    proposed_.reset();
}

QList<Outgoing> HostGame::linkUp(Time now) {
    if (!linkDown_) return {};
    linkDown_ = false;
    // The next call comes at least one pace after the link returns.
    due_ = std::max(due_, now + timing_.pace);
    // Before the first game, after a win or when stopped, there is nothing to recap.
    if (!inProgress()) return {};
    return {toChannel(replies::back(called_))};
}

QList<Outgoing> HostGame::privateMessage(PlayerId player, const QString& nick, const QString& message, Time now) {
    if (linkDown_) return {};
    const PlayerRequest request = ReadPlayerRequest(message);
    switch (request) {
    case PlayerRequest::BingoClaim:
        return claim(player, nick, now);
    case PlayerRequest::JackPotClaim:
        return jackpotClaim(player, nick);
    case PlayerRequest::Registration:
        return registration(player, nick, message);
    case PlayerRequest::Help: {
        QList<Outgoing> lines;
        for (const QString& line : replies::help()) lines.append(answer(nick, line));
        return lines;
    }
    case PlayerRequest::Card: {
        const PlayerCards::Registered* registered = cards_.card(player);
        return {answer(nick, replies::yourCard(registered ? &registered->card : nullptr))};
    }
    case PlayerRequest::Calls:
        return {answer(nick, replies::calls(called_))};
    case PlayerRequest::ClaimMisspelt:
    case PlayerRequest::JackPotMisspelt:
    case PlayerRequest::RegistrationMisspelt:
        return hint(nick, message, request);
    case PlayerRequest::Other:
        break;
    }
    return {};
}

QList<Outgoing> HostGame::hint(const QString& nick, const QString& message, PlayerRequest request) {
    if (request == PlayerRequest::ClaimMisspelt) return {answer(nick, replies::claimHint())};
    if (request == PlayerRequest::JackPotMisspelt) return {answer(nick, replies::jackpotHint())};
    // The text MeantRegistration derives is checked first; a problem with that card is reported
    // instead of the spelling hint.
    const QString meant = MeantRegistration(message);
    const auto checked = CheckRegistration(meant);
    if (const QString* problem = std::get_if<QString>(&checked)) return {answer(nick, *problem)};
    return {answer(nick, replies::registrationHint(meant))};
}

// Cards are kept by player and answers go to the nick each message comes
// from, so a new nick needs no bookkeeping.
void HostGame::playerRenamed(PlayerId, const QString&) {}

void HostGame::playerLeft(PlayerId player) { cards_.forget(player); }

QList<Outgoing> HostGame::claim(PlayerId player, const QString& nick, Time now) {
    if (phase_ == Phase::BeforeFirstGame) return {answer(nick, replies::noGameYet())};
    if (phase_ == Phase::Stopped) return {answer(nick, replies::noGameNow())};
    // A player who has won this game is not judged again, so they are named winner once.
    if (winners_.contains(player)) return {answer(nick, replies::alreadyWon())};
    const PlayerCards::Registered* registered = cards_.card(player);
    const CardNumbers* card = registered ? &registered->card : nullptr;
    // callsBefore is the number of calls made when the card was registered; it is 0 when there is
    // no card.
    const qsizetype callsBefore = registered ? registered->callsBefore : 0;
    const ClaimCheck check = CheckClaim(game_, card, called_, callsBefore);
    switch (check.verdict) {
    case ClaimVerdict::NoCard:
        return {answer(nick, replies::noCard())};
    case ClaimVerdict::NotComplete:
        // If the card would be complete when judged as though registered before the first call,
        // the player is told its rule was met before registration rather than shown the tally.
        if (callsBefore > 0 && CheckClaim(game_, card, called_).verdict == ClaimVerdict::Complete)
            return {answer(nick, replies::completeBeforeRegistration(callsBefore))};
        return {answer(nick, replies::notComplete(game_.name, check.tally, called_.size()))};
    case ClaimVerdict::Complete:
        break;
    }
    // Another card completed by the same calls shares the win until the next
    // game starts.
    winners_.append(player);
    // Only the first winner starts the pause, so later winners of the same calls do not push the
    // next game back.
    if (phase_ != Phase::Won) {
        phase_ = Phase::Won;
        due_ = now + timing_.pause;
    }
    if (book_) {
        // The first winner records the game and keeps its id; later winners are added to that
        // record.
        if (kept_)
            book_->addWinner(*kept_, nick);
        else
            kept_ = book_->recordGame({game_.name, called_, {nick}});
    }
    return {toChannel(replies::winner(nick))};
}

QList<Outgoing> HostGame::jackpotClaim(PlayerId player, const QString& nick) {
    const auto& jackpot = games_.jackpot();
    if (!jackpot) return {answer(nick, replies::noJackpot(game_.name))};
    if (phase_ == Phase::BeforeFirstGame) return {answer(nick, replies::noGameYet())};
    if (phase_ == Phase::Stopped) return {answer(nick, replies::noGameNow())};
    if (jackpotWinners_.contains(player)) return {answer(nick, replies::alreadyWon())};
    const PlayerCards::Registered* registered = cards_.card(player);
    if (!registered) return {answer(nick, replies::noCard())};
    if (!CheckJackPot(*jackpot, registered->card, called_, registered->callsBefore))
        return {answer(nick, replies::noJackpotYet(jackpot->name, called_.size()))};
    jackpotWinners_.append(player);
    return {toChannel(replies::jackpotWinner(nick))};
}

QList<Outgoing> HostGame::registration(PlayerId player, const QString& nick, const QString& message) {
    const auto checked = CheckRegistration(message);
    if (const QString* problem = std::get_if<QString>(&checked)) return {answer(nick, *problem)};
    // A card registered during a game can be completed by the calls after it only.
    if (!cards_.registerCard(player, std::get<CardNumbers>(checked), called_.size()))
        return {answer(nick, replies::hostFull())};
    return {answer(nick, replies::cardRegistered())};
}

QList<Outgoing> HostGame::operatorCommand(const QString& nick, const QString& text, Time now) {
    const auto command = ReadOperatorCommand(text);
    if (!command) return {};
    using Kind = OperatorCommand::Kind;
    switch (command->kind) {
    case Kind::Start:
        return start(nick, command->argument, now);
    case Kind::Stop:
        return stop(nick);
    case Kind::Pause:
        return pauseCalls(nick);
    case Kind::Resume:
        return resumeCalls(nick, now);
    case Kind::Pace:
        return setPace(nick, command->argument);
    case Kind::Game:
        return chooseGame(nick, command->argument);
    case Kind::Winners:
        return tellWinners(nick);
    }
    return {};
}

QList<Outgoing> HostGame::start(const QString& nick, const QString& name, Time now) {
    if (inProgress()) return {answer(nick, replies::gameUnderWay())};
    if (!name.isEmpty()) {
        // A name is chosen as by !game; the game starts only when a next game is then set.
        const QList<Outgoing> refused = chooseGame(nick, name);
        if (!nextGame_) return refused;
    }
    paused_ = false;
    return startGame(now);
}

QList<Outgoing> HostGame::stop(const QString& nick) {
    if (phase_ == Phase::Stopped) return {answer(nick, replies::alreadyStopped())};
    // A game stopped after its last call is recorded as unwon; one stopped while calls remain is
    // not recorded.
    if (phase_ == Phase::AllCalled) finishGame();
    phase_ = Phase::Stopped;
    proposed_.reset();
    paused_ = false;
    return {toChannel(replies::stopped())};
}

QList<Outgoing> HostGame::pauseCalls(const QString& nick) {
    if (paused_) return {answer(nick, replies::alreadyPaused())};
    if (phase_ == Phase::Stopped) return {answer(nick, replies::noGameNow())};
    paused_ = true;
    return {toChannel(replies::paused())};
}

QList<Outgoing> HostGame::resumeCalls(const QString& nick, Time now) {
    if (!paused_) return {answer(nick, replies::notPaused())};
    paused_ = false;
    due_ = std::max(due_, now + timing_.pace);
    return {toChannel(replies::resumed())};
}

QList<Outgoing> HostGame::setPace(const QString& nick, const QString& seconds) {
    bool ok = false;
    const double value = seconds.toDouble(&ok);
    const double shortest = static_cast<double>(timing_.shortestPace.count()) / 1000.0;
    // Non-numbers, NaN, infinities and values outside the floor to 3600 s are refused; "0.005"
    // against a 10 ms floor is refused.
    if (!ok || !std::isfinite(value) || value < shortest || value > kLongestPaceSeconds)
        return {answer(nick, replies::paceRefused(seconds, shortest, kLongestPaceSeconds))};
    // The value is rounded to whole milliseconds, so 2.5 gives 2500 ms. The due time already set
    // stays, so the new pace applies from the next call that leaves.
    timing_.pace = std::chrono::milliseconds(std::llround(value * 1000));
    return {toChannel(replies::paceSet(value))};
}

QList<Outgoing> HostGame::chooseGame(const QString& nick, const QString& name) {
    const auto game = games_.find(name);
    if (!game) return {answer(nick, replies::unknownGame(name, games_.names()))};
    // The choice waits for the next startGame; the game under way keeps its rule.
    nextGame_ = *game;
    return {toChannel(replies::nextGame(game->name))};
}

QList<Outgoing> HostGame::tellWinners(const QString& nick) {
    if (!book_) return {answer(nick, replies::noWinnerBook())};
    return {{channel_, book_->winnersSummary(), Priority::Answer}};
}
