#pragma once
// Where a host keeps the games it finished and their winners, and what it
// tells the channel about them.

#include <QString>
#include <QStringList>

#include <optional>

struct FinishedGame {
    QString game;
    QStringList calls;    // number texts in the order they left
    QStringList winners;  // nicks, in the order they claimed
};

class WinnerBook {
public:
    using GameId = qint64;
    virtual ~WinnerBook() = default;
    // Keeps a finished game whole or not at all; nullopt when it could not.
    virtual std::optional<GameId> recordGame(const FinishedGame& game) = 0;
    // Another winner of a game kept already (a card the same calls completed).
    virtual void addWinner(GameId game, const QString& nick) = 0;
    // Tonight's winners and the all-time top five, one line for the channel.
    virtual QString winnersSummary() = 0;
};
