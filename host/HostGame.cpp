#include "host/HostGame.h"

#include "host/HostReplies.h"

#include "calling/BingoCall.h"
#include "calling/CardRegistration.h"
#include "calling/HostPhrases.h"
#include "textio/Windows1252.h"

namespace {

QString text(std::string_view phrase) { return QString::fromLatin1(phrase); }

CardNumbers cardNumbers(const calling::RegisteredCard& card) {
    CardNumbers numbers;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) numbers[cell] = QString::fromLatin1(card[cell]);
    return numbers;
}

}  // namespace

HostGame::HostGame(HostSetup setup, std::mt19937 random)
    : channel_(std::move(setup.channel)),
      games_(std::move(setup.games)),
      game_(games_.find(setup.game).value_or(*games_.find(BuiltInGameNames().first()))),
      timing_(setup.timing),
      random_(random) {}

QList<Outgoing> HostGame::advance(Time now) {
    if (linkDown_ || proposed_ || now < due_) return {};
    switch (phase_) {
    case Phase::Calling:
        return proposeNext();
    case Phase::AllCalled:
        return QList<Outgoing>{toChannel(text(calling::kNoWinner))} + startGame(now);
    case Phase::BeforeFirstGame:
    case Phase::Won:
        break;
    }
    return startGame(now);
}

QList<Outgoing> HostGame::startGame(Time now) {
    order_ = calling::shuffledCallOrder(random_);
    called_.clear();
    winners_.clear();
    phase_ = Phase::Calling;
    due_ = now + timing_.pace;
    return {toChannel(text(calling::kNewGameAnnouncement)), toChannel(replies::gameName(game_.name))};
}

QList<Outgoing> HostGame::proposeNext() {
    const int number = order_[static_cast<std::size_t>(called_.size())];
    proposed_ = QString::fromStdString(calling::numberText(number));
    Outgoing call = toChannel(QString::fromStdString(calling::callText(number)));
    call.call = *proposed_;
    return {call};
}

void HostGame::callLeft(const QString& numberText, Time now) {
    if (!proposed_ || *proposed_ != numberText) return;
    proposed_.reset();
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

void HostGame::linkDown(Time) {
    linkDown_ = true;
    // A call still waiting to leave did not reach the channel; the same
    // number is proposed again once the link is back.
    proposed_.reset();
}

QList<Outgoing> HostGame::linkUp(Time now) {
    if (!linkDown_) return {};
    linkDown_ = false;
    due_ = std::max(due_, now + timing_.pace);
    if (phase_ != Phase::Calling && phase_ != Phase::AllCalled) return {};
    return {toChannel(replies::back(called_))};
}

QList<Outgoing> HostGame::privateMessage(PlayerId player, const QString& nick, const QString& message, Time now) {
    if (linkDown_) return {};
    const QString trimmed = message.trimmed();
    if (trimmed == text(calling::kBingoClaim)) return claim(player, nick, now);
    if (trimmed == text(calling::kJackpotClaim)) return {answer(nick, replies::noJackpot(game_.name))};
    if (calling::isRegistration(windows1252::encode(message).toStdString()))
        return registration(player, nick, message);
    return {};
}

void HostGame::playerRenamed(PlayerId player, const QString& nick) { cards_.rename(player, nick); }

void HostGame::playerLeft(PlayerId player) { cards_.forget(player); }

QList<Outgoing> HostGame::operatorCommand(const QString&, const QString&, Time) { return {}; }

QList<Outgoing> HostGame::claim(PlayerId player, const QString& nick, Time now) {
    if (phase_ == Phase::BeforeFirstGame) return {answer(nick, replies::noGameYet())};
    if (winners_.contains(player)) return {answer(nick, replies::alreadyWon())};
    const ClaimCheck check = CheckClaim(game_, cards_.card(player), called_);
    switch (check.verdict) {
    case ClaimVerdict::NoCard:
        return {answer(nick, replies::noCard())};
    case ClaimVerdict::NotComplete:
        return {answer(nick, replies::notComplete(game_.name, check.tally, called_.size()))};
    case ClaimVerdict::Complete:
        break;
    }
    // Another card completed by the same calls shares the win until the next
    // game starts.
    winners_.append(player);
    if (phase_ != Phase::Won) {
        phase_ = Phase::Won;
        due_ = now + timing_.pause;
    }
    return {toChannel(replies::winner(nick))};
}

QList<Outgoing> HostGame::registration(PlayerId player, const QString& nick, const QString& message) {
    const auto card = calling::parseRegistration(windows1252::encode(message).toStdString());
    if (!card) return {answer(nick, replies::cardUnreadable())};
    if (!cards_.registerCard(player, nick, cardNumbers(*card))) return {answer(nick, replies::hostFull())};
    return {answer(nick, replies::cardRegistered())};
}
