#pragma once
// The host's winners kept in an SQLite file: each finished game (when it
// finished, the game, its calls in order, its winners) in one transaction,
// so a host killed at any moment loses at most the game in progress.
// "Tonight" is the games since the last noon, local time, so a game night
// that runs past midnight stays one night.

#include "host/WinnerBook.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <variant>

class WinnerDatabase : public WinnerBook {
public:
    using Clock = std::function<QDateTime()>;
    using Log = std::function<void(const QString&)>;

    // The database at path, created with its folder when missing; or why it
    // cannot be used (a file that is no database is left as it is).
    static std::variant<std::unique_ptr<WinnerDatabase>, QString> open(
        const QString& path, Clock clock = &QDateTime::currentDateTime, Log log = {});
    ~WinnerDatabase() override;
    WinnerDatabase(const WinnerDatabase&) = delete;
    WinnerDatabase& operator=(const WinnerDatabase&) = delete;

    std::optional<GameId> recordGame(const FinishedGame& game) override;
    void addWinner(GameId game, const QString& nick) override;
    QString winnersSummary() override;

private:
    WinnerDatabase(QString connection, Clock clock, Log log);
    void report(const QString& what, const QString& error) const;

    QString connection_;
    Clock clock_;
    Log log_;
};

// Where the winners are kept without --db: winners.sqlite in the host's
// folder of the XDG data home (~/.local/share/quorvane-host/).
QString DefaultWinnerDatabasePath();
