#include "host/HostGame.h"

#include "host/HostReplies.h"

#include "calling/BingoCall.h"
#include "calling/CardRegistration.h"
#include "calling/HostPhrases.h"
#include "textio/Windows1252.h"

namespace {

QString text(std::string_view phrase) { return QString::fromLatin1(phrase); }

QString nickKey(const QString& nick) { return nick.toLower(); }

CardNumbers cardNumbers(const calling::RegisteredCard& card) {
    CardNumbers numbers;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) numbers[cell] = QString::fromLatin1(card[cell]);
    return numbers;
}

}  // namespace

HostGame::HostGame(QString channel, const BuiltInGame& game, HostTiming timing, std::mt19937 random)
    : channel_(std::move(channel)),
      game_(game),
      gameName_(QString::fromLatin1(game.name)),
      timing_(timing),
      random_(random) {}

QList<Outgoing> HostGame::advance(Time now) {
    if (now < due_) return {};
    switch (phase_) {
    case Phase::Calling:
        return callNext(now);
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
    return {toChannel(text(calling::kNewGameAnnouncement)), toChannel(replies::gameName(gameName_))};
}

QList<Outgoing> HostGame::callNext(Time now) {
    const int number = order_[static_cast<std::size_t>(called_.size())];
    called_.append(QString::fromStdString(calling::numberText(number)));
    if (static_cast<std::size_t>(called_.size()) == order_.size()) {
        // Claims on the last call still count until the pause is over.
        phase_ = Phase::AllCalled;
        due_ = now + timing_.pause;
    } else {
        // Keep to the pace on average; after a hold-up, start afresh from now.
        due_ += timing_.pace;
        if (due_ <= now) due_ = now + timing_.pace;
    }
    return {toChannel(QString::fromStdString(calling::callText(number)))};
}

QList<Outgoing> HostGame::privateMessage(const QString& nick, const QString& message, Time now) {
    const QString trimmed = message.trimmed();
    if (trimmed == text(calling::kBingoClaim)) return claim(nick, now);
    if (trimmed == text(calling::kJackpotClaim)) return {{nick, replies::noJackpot(gameName_)}};
    if (calling::isRegistration(windows1252::encode(message).toStdString()))
        return registration(nick, message);
    return {};
}

QList<Outgoing> HostGame::claim(const QString& nick, Time now) {
    if (phase_ == Phase::BeforeFirstGame) return {{nick, replies::noGameYet()}};
    if (winners_.contains(nickKey(nick))) return {{nick, replies::alreadyWon()}};
    const auto card = cards_.constFind(nickKey(nick));
    const ClaimCheck check = CheckClaim(game_, card == cards_.cend() ? nullptr : &*card, called_);
    switch (check.verdict) {
    case ClaimVerdict::NoCard:
        return {{nick, replies::noCard()}};
    case ClaimVerdict::NotComplete:
        return {{nick, replies::notComplete(gameName_, check.tally, called_.size())}};
    case ClaimVerdict::Complete:
        break;
    }
    // Another card completed by the same calls shares the win until the next
    // game starts.
    winners_.insert(nickKey(nick));
    if (phase_ != Phase::Won) {
        phase_ = Phase::Won;
        due_ = now + timing_.pause;
    }
    return {toChannel(replies::winner(nick))};
}

QList<Outgoing> HostGame::registration(const QString& nick, const QString& message) {
    const auto card = calling::parseRegistration(windows1252::encode(message).toStdString());
    if (!card) return {{nick, replies::cardUnreadable()}};
    cards_.insert(nickKey(nick), cardNumbers(*card));
    return {{nick, replies::cardRegistered()}};
}
