/*
 * Keeps the winners in an SQLite database under a connection name of its own, made by open and
 * dropped by the destructor; every method looks the connection up by that name. recordGame writes
 * a game and its winners in one transaction, addWinner adds one row to a game already kept, and
 * winnersSummary runs two grouped counts.
 */
#include "host/WinnerDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUuid>

namespace {

constexpr int kTonightListed = 10;
constexpr int kTopListed = 5;
constexpr int kNightStartsAtHour = 12;

// Sorts as text in time order.
QString stamp(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

QDateTime tonightSince(const QDateTime& now) {
    QDateTime noon(now.date(), QTime(kNightStartsAtHour, 0), now.timeZone());
    // At 01:00 the night began at noon the day before; at 15:00 it began at noon today.
    return now < noon ? noon.addDays(-1) : noon;
}

QString tally(QSqlQuery& query, const QString& format) {
    QStringList entries;
    while (query.next()) entries.append(format.arg(query.value(0).toString()).arg(query.value(1).toInt()));
    return entries.join(", ");
}

}  // namespace

std::variant<std::unique_ptr<WinnerDatabase>, QString> WinnerDatabase::open(const QString& path, Clock clock,
                                                                              Log log) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A unique connection name lets several databases be open in one process without sharing a
    // connection.
    const QString connection = "winners-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(path);
    // Each statement must succeed; a file that is no database fails the first.
    const QStringList setup = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=FULL",
        "PRAGMA foreign_keys=ON",
        "CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL, "
        "game TEXT NOT NULL, calls TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS winners (game_id INTEGER NOT NULL REFERENCES games(id), "
        "nick TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS winners_by_game ON winners(game_id)",
        "CREATE INDEX IF NOT EXISTS games_by_time ON games(finished_at)",
    };
    QString problem;
    if (!db.open()) problem = db.lastError().text();
    for (const QString& statement : setup) {
        // Once a step fails the rest are skipped, so the problem reported is the first one.
        if (!problem.isEmpty()) break;
        QSqlQuery query(db);
        if (!query.exec(statement)) problem = query.lastError().text();
    }
    if (!problem.isEmpty()) {
        db.close();
        // The handle is dropped before removeDatabase, because Qt keeps a connection and warns
        // while a QSqlDatabase still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        return QString("the winners database %1 cannot be used: %2").arg(path, problem);
    }
    return std::unique_ptr<WinnerDatabase>(new WinnerDatabase(connection, std::move(clock), std::move(log)));
}

WinnerDatabase::WinnerDatabase(QString connection, Clock clock, Log log)
    : connection_(std::move(connection)), clock_(std::move(clock)), log_(std::move(log)) {}

WinnerDatabase::~WinnerDatabase() {
    // Passing false keeps the lookup from opening the connection again just to close it.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

void WinnerDatabase::report(const QString& what, const QString& error) const {
    if (log_) log_(QString("winners database: %1 failed: %2").arg(what, error));
}

std::optional<WinnerBook::GameId> WinnerDatabase::recordGame(const FinishedGame& game) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        report("keeping a game", db.lastError().text());
        return std::nullopt;
    }
    QSqlQuery insertGame(db);
    insertGame.prepare("INSERT INTO games (finished_at, game, calls) VALUES (?, ?, ?)");
    insertGame.addBindValue(stamp(clock_()));
    insertGame.addBindValue(game.game);
    insertGame.addBindValue(game.calls.join(u' '));
    bool kept = insertGame.exec();
    // The id is read even when the insert failed, but it is used only when the game row was kept.
    const GameId id = insertGame.lastInsertId().toLongLong();
    QString error = insertGame.lastError().text();
    for (const QString& nick : game.winners) {
        // After the first failed insert nothing more is tried, so that insert's error is the one
        // reported.
        if (!kept) break;
        QSqlQuery insertWinner(db);
        insertWinner.prepare("INSERT INTO winners (game_id, nick) VALUES (?, ?)");
        insertWinner.addBindValue(id);
        insertWinner.addBindValue(nick);
        kept = insertWinner.exec();
        error = insertWinner.lastError().text();
    }
    if (kept && db.commit()) return id;
    // A failed commit reports the database's error, while a failed insert keeps its own.
    if (kept) error = db.lastError().text();
    // Rolling back leaves no game without its winners.
    db.rollback();
    report("keeping a game", error);
    return std::nullopt;
}

void WinnerDatabase::addWinner(GameId game, const QString& nick) {
    QSqlQuery insert(QSqlDatabase::database(connection_, false));
    insert.prepare("INSERT INTO winners (game_id, nick) VALUES (?, ?)");
    insert.addBindValue(game);
    insert.addBindValue(nick);
    // A failure is only logged; the caller is not told.
    if (!insert.exec()) report("adding a winner", insert.lastError().text());
}

QString WinnerDatabase::winnersSummary() {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery tonight(db);
    // Nicks are grouped without case, so "Zed" and "zed" share a count. Ties in tonight's list go
    // to whoever won first tonight, and ties in the all-time list go by nick order.
    tonight.prepare(
        "SELECT nick, COUNT(*) AS wins FROM winners JOIN games ON games.id = winners.game_id "
        "WHERE finished_at >= ? GROUP BY nick COLLATE NOCASE ORDER BY wins DESC, MIN(finished_at) LIMIT ?");
    tonight.addBindValue(stamp(tonightSince(clock_())));
    tonight.addBindValue(kTonightListed);
    QSqlQuery top(db);
    top.prepare("SELECT nick, COUNT(*) AS wins FROM winners GROUP BY nick COLLATE NOCASE "
                "ORDER BY wins DESC, nick LIMIT ?");
    top.addBindValue(kTopListed);
    // If either query fails, the channel gets a fixed sentence and both errors are logged
    // together.
    if (!tonight.exec() || !top.exec()) {
        report("reading the winners", tonight.lastError().text() + top.lastError().text());
        return "The winners cannot be read just now.";
    }
    const QString night = tally(tonight, "%1 (%2)");
    const QString best = tally(top, "%1 %2");
    // An empty list reads "none yet".
    return QString("Tonight's winners: %1. All-time top five: %2.")
        .arg(night.isEmpty() ? QString("none yet") : night, best.isEmpty() ? QString("none yet") : best);
}

QString DefaultWinnerDatabasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorvane-host/winners.sqlite";
}
