#pragma once
// The contents the crash writer writes, one per writing number n, so that a
// reader can tell which writing a file set comes from and whether its files
// all come from the same one.

#include "card/Card.h"
#include "card/NumberPools.h"
#include "games/GameRecords.h"
#include "games/PatternGrids.h"

#include <QList>
#include <QString>

namespace crash {

inline QString numberText(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The card of writing n: every cell's text and mark depend on n.
inline void fillCard(int n, Card& card) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        card.SetCellNumber(i, numberText((n + i) % 75 + 1));
        card.SetCellMark(i, (n + i) % 3 == 0 ? Mark::Marked : Mark::Unmarked);
    }
}

inline NumberPools::Pools poolsOf(int n) {
    NumberPools::Pools pools;
    for (int column = 0; column < 5; ++column) {
        for (int k = 0; k < 1 + (n + column) % 10; ++k) pools[column].append(numberText(column * 15 + k + 1));
    }
    return pools;
}

inline int countOf(int n) { return n; }

// The card file the writer saves card n to, over and over.
inline QString cardFilePath(const QString& folder) { return folder + QStringLiteral("/Card.crd"); }

// Writing n stores 20 games whose names and patterns depend on n.
inline QList<BingoGameRecord> gamesOf(int n) {
    QList<BingoGameRecord> games;
    for (int g = 0; g < 20; ++g) {
        Grid<Colour> pattern = ClearedGrid();
        pattern[(n + g) % kCellCount] = colours::Red;
        games.append({pattern, ClearedGrid(), ClearedGrid(), ClearedGrid(), (n + g) % 2 == 1,
                      QStringLiteral("Writing %1 game %2").arg(n).arg(g)});
    }
    return games;
}

}  // namespace crash
