#include "BenchFixtures.h"

#include "games/Orientations.h"
#include "games/PatternGrids.h"

#include <QFile>

#include <array>

namespace {

constexpr std::array kSpeakers = {"Maggie", "Rob", "Dora", "Sue", "Ken", "Pat", "Lulu_77", "Bert"};

// Chatter as it runs in such rooms: short, often with a second colon, now and
// then a number with a single blank after the colon (not a call).
constexpr std::array kChatter = {
    "good luck everyone :)",
    "2 away, need B - 12 lol",
    "brb: kettle's on",
    "ty Host: lovely game tonight",
    "anyone else lagging? chat is slow",
    "so close!! one more for the line",
    "hi all, back again",
    "wb Pat",
    "time: 9pm here, late one for me",
    "nice call :D",
};

constexpr std::array kPrivate = {
    "can I register my card please",
    "you in the next game?",
    "thanks for hosting",
    "what's the jackpot tonight?",
};

}  // namespace

QByteArray ChatWriter::announcement() {
    return QByteArray(Host) + ": *** Starting New Game ***\r\n";
}

QByteArray ChatWriter::lines(int count) {
    QByteArray text;
    text.reserve(qsizetype(count) * 40);
    for (int i = 0; i < count; ++i) text += nextLine() + "\r\n";
    return text;
}

QByteArray ChatWriter::nextLine() {
    const int kind = below(100);
    const QByteArray speaker = kSpeakers[below(int(kSpeakers.size()))];
    if (kind < 28) return callLine();
    if (kind < 36) return "ESP to " + QByteArray(Host) + ": " + kPrivate[below(int(kPrivate.size()))];
    if (kind < 42) return "ESP from " + speaker + ": " + kPrivate[below(int(kPrivate.size()))];
    if (kind < 45) return "<system>: " + speaker + " has joined the room";
    return speaker + ": " + kChatter[below(int(kChatter.size()))];
}

// Single digits are called with a trailing blank, as hosts' software does.
QByteArray ChatWriter::callLine() {
    const int number = 1 + below(45);
    const char letter = "BIN"[(number - 1) / 15];
    QByteArray line = QByteArray(Host) + ":  " + letter + " - " + QByteArray::number(number);
    if (number < 10) line += ' ';
    return line;
}

QList<BingoGameRecord> ManyBingoGames(int count) {
    QList<BingoGameRecord> games;
    games.reserve(count);
    for (int i = 0; i < count; ++i) {
        Grid<Colour> pattern = ClearedGrid();
        // A different handful of cells per game, spread over the grid.
        for (int k = 0; k < 6; ++k) pattern[(i * 7 + k * 11) % kCellCount] = colours::Red;
        const bool twisted = i % 4 == 0;
        const OrientationGrids grids = ComputeOrientations(pattern, twisted);
        games.append({pattern, grids[1], grids[2], grids[3], twisted,
                      QStringLiteral("Bench Game %1").arg(i + 1)});
    }
    return games;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}
