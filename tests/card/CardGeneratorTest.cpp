/*
 * Tests NewCard together with its card, number pools and entry menus. Many seeded cards go through
 * consistency checks. A fake source that always picks the first or last pool entry shows the draw
 * order and the pool sizes asked for. Further tests check that one source gives a fresh card on
 * each call, and that a new card clears earlier edits and marks.
 */
#include "card/Card.h"
#include "card/CardGenerator.h"
#include "card/EntryMenus.h"
#include "card/NumberPools.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Always picks the same end of the pool, so the draw order shows in the cells.
class EndOfPoolRandom : public RandomSource {
public:
    explicit EndOfPoolRandom(bool last) : last_(last) {}
    // Records each pool size asked for and answers with that pool's first or last position.
    int below(int count) override {
        counts.push_back(count);
        return last_ ? count - 1 : 0;
    }
    std::vector<int> counts;

private:
    bool last_;
};

// twoDigits(7) gives "07".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The five cell texts of column c, top row first.
QStringList column(const Card& card, int c) {
    QStringList cells;
    for (int row = 0; row < 5; ++row) cells << card.CellNumber(cellAt(c, row));
    return cells;
}

struct Generated {
    Card card;
    NumberPools pools;
    EntryMenus menus;
};

void expectColumnConsistentWithPool(const Generated& g, int c) {
    // Column 2 covers 31 to 45.
    const int first = c * 15 + 1;
    QSet<QString> seen;
    for (const QString& n : column(g.card, c)) {
        if (n == "FS") continue;
        const int value = n.toInt();
        // The text must be the two-digit form of its value, "07" and never "7".
        EXPECT_EQ(n, twoDigits(value));
        EXPECT_TRUE(value >= first && value < first + 15) << n.toStdString();
        seen.insert(n);
    }
    const QStringList& pool = g.pools.pool(c);
    // Five of the fifteen numbers are drawn from each column, the centre's discarded draw
    // included, so ten remain.
    EXPECT_EQ(pool.size(), 10);
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
    for (const QString& n : pool) {
        EXPECT_FALSE(seen.contains(n)) << n.toStdString() << " both drawn and in the pool";
        seen.insert(n);
    }
    // Every number of the range is drawn or left in the pool, except the
    // one draw for the centre that "FS" replaced.
    EXPECT_EQ(seen.size(), c == 2 ? 14 : 15);
    // Everything gathered must lie in the column's range.
    for (const QString& n : seen) EXPECT_TRUE(n.toInt() >= first && n.toInt() < first + 15);
}

void expectMenusOfferExactlyWhatIsNotOnTheCard(const Generated& g) {
    for (int c = 0; c < EntryMenus::Columns; ++c) {
        int visible = 0;
        for (int k = 1; k <= EntryMenus::Items; ++k) {
            // An item is offered exactly when its caption is not already in that column.
            const bool onCard = column(g.card, c).contains(EntryMenus::caption(c, k));
            EXPECT_EQ(g.menus.isVisible(c, k), !onCard) << "column " << c << " item " << k;
            visible += g.menus.isVisible(c, k) ? 1 : 0;
        }
        // Full columns leave 10 items. The centre column holds only four numbers, so it offers 11.
        EXPECT_EQ(visible, c == 2 ? 11 : 10);
    }
}

TEST(NewCard, HoldsDistinctNumbersOfEachColumnAndKeepsTheRestInThePools) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        Generated g;
        SeededRandom random(seed);
        NewCard(g.card, g.pools, g.menus, random);

        EXPECT_EQ(g.card.CellNumber(kCentreCell), "FS");
        // The free centre must be the only marked cell.
        EXPECT_EQ(g.card.markedCount(), 1);
        EXPECT_TRUE(g.card.IsMarked(kCentreCell));
        for (int c = 0; c < 5; ++c) expectColumnConsistentWithPool(g, c);
        expectMenusOfferExactlyWhatIsNotOnTheCard(g);
    }
}

TEST(NewCard, DrawsColumnByColumnCellByCellAndThrowsTheCentreDrawAway) {
    Generated first;
    EndOfPoolRandom lowest(false);
    NewCard(first.card, first.pools, first.menus, lowest);
    // Always taking the lowest entry draws each column's numbers in order.
    EXPECT_EQ(column(first.card, 0), QStringList({"01", "02", "03", "04", "05"}));
    EXPECT_EQ(column(first.card, 2), QStringList({"31", "32", "FS", "34", "35"}));
    EXPECT_EQ(column(first.card, 4), QStringList({"61", "62", "63", "64", "65"}));
    // 31 to 35 were drawn, 33 among them and thrown away, so the pool starts at 36.
    EXPECT_EQ(first.pools.pool(2).first(), "36");  // "33" went to the centre
    // The thrown-away draw is not on the card, so its item stays offered.
    EXPECT_TRUE(first.menus.isVisible(2, 3));

    // Each column draws five times from a pool shrinking from 15 to 11, so the centre draw is
    // asked for too, 25 calls in all.
    const std::vector<int> perColumn{15, 14, 13, 12, 11};
    std::vector<int> expected;
    for (int c = 0; c < 5; ++c) expected.insert(expected.end(), perColumn.begin(), perColumn.end());
    EXPECT_EQ(lowest.counts, expected);

    Generated last;
    EndOfPoolRandom highest(true);
    NewCard(last.card, last.pools, last.menus, highest);
    // Always taking the highest entry draws column 1 from 30 downward.
    EXPECT_EQ(column(last.card, 1), QStringList({"30", "29", "28", "27", "26"}));
    EXPECT_EQ(last.pools.pool(1).last(), "25");
}

TEST(NewCard, OneSeededSourceGivesADifferentCardEachTime) {
    Generated g;
    SeededRandom random(7);
    NewCard(g.card, g.pools, g.menus, random);
    QStringList firstCard;
    for (int c = 0; c < 5; ++c) firstCard << column(g.card, c);
    // The same source and the same Generated are used again, so the second card overwrites the
    // first.
    NewCard(g.card, g.pools, g.menus, random);
    QStringList secondCard;
    for (int c = 0; c < 5; ++c) secondCard << column(g.card, c);
    EXPECT_NE(firstCard, secondCard);
}

TEST(NewCard, StartsAfreshOverAnEditedMarkedCard) {
    Generated g;
    SeededRandom random(3);
    NewCard(g.card, g.pools, g.menus, random);
    // Hand edits and play since: menus and pools out of step, marks set.
    g.menus.showAll();
    // Pools, menus, texts and marks are deliberately put out of step with each other.
    g.menus.setVisible(0, 1, false);
    g.card.SetCellNumber(0, "01");
    g.card.SetCellNumber(kCentreCell, "44");
    g.card.MarkCell(3);
    g.card.SetCellMark(9, Mark::Preview);
    g.pools.clear();

    // NewCard must rebuild the pools and menus from nothing and reset every mark.
    NewCard(g.card, g.pools, g.menus, random);

    EXPECT_EQ(g.card.CellNumber(kCentreCell), "FS");
    // Marks come back as Unmarked, not the Blank of a default card.
    EXPECT_EQ(g.card.CellMark(3), Mark::Unmarked);
    EXPECT_EQ(g.card.CellMark(9), Mark::Unmarked);
    for (int c = 0; c < 5; ++c) expectColumnConsistentWithPool(g, c);
    expectMenusOfferExactlyWhatIsNotOnTheCard(g);
}

}  // namespace
