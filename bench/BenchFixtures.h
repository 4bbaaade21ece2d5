#pragma once
// What the benchmarks and the measurement scripts feed the program: the chat
// of a bingo room as the file room reads it, and a large Bingo game store.

#include "games/GameRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <random>

// The chat of a busy room, line by line, always the same for the same seed:
// the host's calls every few lines ("Host:  B - 7 ", "Host:  G - 52" style),
// players' chatter (colons and stray "B - 12" included), "<system>" notices
// and private "ESP to" / "ESP from" lines. Calls come from the B, I and N
// columns only (1..45), so at most three lines of a card can complete and a
// "4 Lines" game is never won, however long the chat runs.
class ChatWriter {
public:
    static constexpr const char* Host = "Host";

    explicit ChatWriter(unsigned seed = 1) : random_(seed) {}

    // `count` lines, each followed by CR LF, in Windows-1252 bytes.
    QByteArray lines(int count);
    // The host's new-game line, followed by CR LF.
    static QByteArray announcement();

private:
    QByteArray nextLine();
    QByteArray callLine();
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::mt19937 random_;
};

// `count` Bingo games with distinct names ("Bench Game 1" ...) and varied
// patterns, every fourth one twisted, as the Bingo game editor stores them.
QList<BingoGameRecord> ManyBingoGames(int count);

// Writes bytes to a file as they are; false when it cannot.
bool WriteBytes(const QString& path, const QByteArray& bytes);
