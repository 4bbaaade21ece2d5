#include "card/CardGenerator.h"

#include "card/Card.h"
#include "card/EntryMenus.h"
#include "card/NumberPools.h"
#include "platform/RandomSource.h"

namespace {

constexpr int kNumbersPerColumn = EntryMenus::Items;

// Every pool full again, ascending, with two-digit texts like the menus'.
NumberPools::Pools fullPools() {
    NumberPools::Pools pools;
    for (int column = 0; column < EntryMenus::Columns; ++column)
        for (int item = 1; item <= kNumbersPerColumn; ++item)
            pools[column].append(EntryMenus::caption(column, item));
    return pools;
}

// Takes the cells of each column from its pool in index order. The centre
// draws like any other cell so the N pool keeps ten numbers, then shows "FS".
void drawNumbers(Card& card, NumberPools::Pools& pools, RandomSource& random) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        QStringList& pool = pools[columnOf(i)];
        const QString drawn = pool.takeAt(random.below(pool.size()));
        card.SetCellNumber(i, i == kCentreCell ? QStringLiteral("FS") : drawn);
    }
}

bool columnHolds(const Card& card, int column, const QString& number) {
    for (int row = 0; row < 5; ++row)
        if (card.CellNumber(cellAt(column, row)) == number) return true;
    return false;
}

// Each item is offered exactly when its number is not in its column of the
// card; set once per item so only real changes are announced.
void offerNumbersNotOnCard(const Card& card, EntryMenus& menus) {
    for (int column = 0; column < EntryMenus::Columns; ++column)
        for (int item = 1; item <= EntryMenus::Items; ++item)
            menus.setVisible(column, item,
                             !columnHolds(card, column, EntryMenus::caption(column, item)));
}

}  // namespace

void NewCard(Card& card, NumberPools& pools, EntryMenus& menus, RandomSource& random) {
    card.ResetMarks();
    NumberPools::Pools remaining = fullPools();
    drawNumbers(card, remaining, random);
    pools.setAll(remaining);
    offerNumbersNotOnCard(card, menus);
}
