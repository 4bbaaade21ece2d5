/*
 * Tests how LineOverlays mirrors a Card. Each winning line owns a five-element overlay whose
 * captions copy the numbers of the cells beneath it, and whose elements show together once that
 * line is complete. The fixture numbers every cell but the centre as i + 50 and refreshes captions
 * first; tests then mark cells and call RefreshOverlays before reading visibility. Signal spies
 * check that captionChanged and visibilityChanged fire only when something really changes.
 */
#include "card/Card.h"
#include "wincheck/LineOverlays.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <initializer_list>

namespace {

class LineOverlaysTest : public ::testing::Test {
protected:
    // Starts each test from an unmarked card where every cell but the centre carries i + 50 (cell
    // 7 reads "57"), with captions already refreshed to match.
    void SetUp() override {
        card.ResetMarks();
        for (CellIndex i = 0; i < kCellCount; ++i)
            if (i != kCentreCell) card.SetCellNumber(i, QString::number(i + 50));
        overlays.RefreshOverlayCaptions(card);
    }
    void mark(std::initializer_list<CellIndex> cells) {
        for (CellIndex i : cells) card.MarkCell(i);
    }
    // Lists, in kCardLines order, each line whose overlay shows. The expectation fails for any
    // line showing some but not all of its elements, so comparing these lists also checks that
    // overlays stay all-or-nothing.
    QList<LineId> visibleLines() const {
        QList<LineId> lines;
        for (const CardLine& line : kCardLines) {
            int shown = 0;
            for (const LineOverlays::Element& e : overlays.overlay(line.id)) shown += e.visible;
            EXPECT_TRUE(shown == 0 || shown == 5) << "a line shows only part of its overlay";
            if (shown) lines.append(line.id);
        }
        return lines;
    }

    Card card;
    LineOverlays overlays;
};

// Before any card is seen, every element is hidden and captioned "0", except element 2 of ColumnN,
// which carries "FS". Row3's element 12 lies over the same centre cell yet still reads "0".
TEST(LineOverlays, StartHiddenWithZeroCaptionsAndFreeSpaceOnTheCentreColumn) {
    LineOverlays overlays;
    for (const CardLine& line : kCardLines) {
        for (const LineOverlays::Element& e : overlays.overlay(line.id)) {
            EXPECT_FALSE(e.visible);
            const bool centreOfColumnN = line.id == LineId::ColumnN && e.index == 2;
            EXPECT_EQ(e.caption, centreOfColumnN ? "FS" : "0");
        }
    }
    EXPECT_EQ(overlays.element(LineId::Row3, 12)->caption, "0");
}

struct Covering {
    LineId line;
    int element;
    std::optional<CellIndex> cell;
};

class OverlayCovering : public ::testing::TestWithParam<Covering> {};

// Columns number their elements 0..4 down the column: ColumnI element 0 is cell 5 and ColumnO
// element 3 is cell 23. Rows and diagonals use the cell index itself, so Row5 element 19 is cell
// 19. An index that is not on the line, such as Row1 element 1 or Diagonal -1, covers no cell.
TEST_P(OverlayCovering, ElementLiesOverItsCell) {
    const Covering& c = GetParam();
    EXPECT_EQ(LineOverlays::coveredCell(c.line, c.element), c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverlayCovering,
    ::testing::Values(Covering{LineId::ColumnB, 4, 4}, Covering{LineId::ColumnI, 0, 5},
                      Covering{LineId::ColumnN, 2, 12}, Covering{LineId::ColumnO, 3, 23},
                      Covering{LineId::Row1, 10, 10}, Covering{LineId::Row5, 19, 19},
                      Covering{LineId::Diagonal, 18, 18}, Covering{LineId::AntiDiagonal, 16, 16},
                      Covering{LineId::ColumnO, 5, std::nullopt},
                      Covering{LineId::Row1, 1, std::nullopt},
                      Covering{LineId::AntiDiagonal, 6, std::nullopt},
                      Covering{LineId::Diagonal, -1, std::nullopt}));

TEST_F(LineOverlaysTest, CaptionsCopyTheNumberOfTheCellBeneathAndAnnounceOnlyChanges) {
    for (const CardLine& line : kCardLines)
        for (const LineOverlays::Element& e : overlays.overlay(line.id))
            EXPECT_EQ(e.caption, card.CellNumber(e.cell));

    // Changing cell 0 touches three overlays, one signal each; the second refresh, with nothing
    // new, must add none.
    QSignalSpy spy(&overlays, &LineOverlays::captionChanged);
    card.SetCellNumber(0, "07");
    overlays.RefreshOverlayCaptions(card);
    EXPECT_EQ(spy.count(), 3);  // ColumnB, Row1 and Diagonal cover cell 0
    overlays.RefreshOverlayCaptions(card);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(LineOverlaysTest, ACompleteRowShowsItsFiveElementsWithTheirNumbers) {
    mark({0, 5, 10, 15, 20});
    overlays.RefreshOverlays(card);
    // Row1 is cells 0, 5, 10, 15 and 20, and its element indices are those same cells, so element
    // 10 is captioned "60".
    EXPECT_EQ(visibleLines(), QList<LineId>{LineId::Row1});
    for (int element : {0, 5, 10, 15, 20}) {
        const LineOverlays::Element* e = overlays.element(LineId::Row1, element);
        EXPECT_TRUE(e->visible);
        EXPECT_EQ(e->caption, QString::number(element + 50));
    }

    // Unmarking the cell under Row1's element 10 breaks the line, so all five elements hide again.
    card.ToggleMark(*LineOverlays::coveredCell(LineId::Row1, 10));
    overlays.RefreshOverlays(card);
    EXPECT_TRUE(visibleLines().isEmpty());
}

TEST_F(LineOverlaysTest, CrossingLinesBothShowAndTheSharedCornerHidesBoth) {
    // ColumnB (cells 0..4) and Row1 share cell 0, so unmarking that one cell breaks both lines at
    // once.
    mark({0, 1, 2, 3, 4, 5, 10, 15, 20});
    overlays.RefreshOverlays(card);
    EXPECT_EQ(visibleLines(), QList<LineId>({LineId::ColumnB, LineId::Row1}));

    card.ToggleMark(0);
    overlays.RefreshOverlays(card);
    EXPECT_TRUE(visibleLines().isEmpty());
}

TEST_F(LineOverlaysTest, LinesThroughTheCentreNeedOnlyFourNumbers) {
    // Row3 (2, 7, 12, 17, 22) and the anti-diagonal (4, 8, 12, 16, 20) both pass through the
    // unmarked centre, which counts as covered, so four marks each suffice.
    mark({2, 7, 17, 22, 20, 16, 8, 4});
    overlays.RefreshOverlays(card);
    EXPECT_EQ(visibleLines(), QList<LineId>({LineId::Row3, LineId::AntiDiagonal}));
}

TEST_F(LineOverlaysTest, VisibilityIsAnnouncedOnlyWhenItChanges) {
    QSignalSpy spy(&overlays, &LineOverlays::visibilityChanged);
    // Cells 20..24 complete ColumnO, giving five signals, one per element. hideAll later hides the
    // same five, and the last signal names ColumnO.
    mark({20, 21, 22, 23, 24});
    overlays.RefreshOverlays(card);
    EXPECT_EQ(spy.count(), 5);
    overlays.RefreshOverlays(card);
    EXPECT_EQ(spy.count(), 5);
    overlays.hideAll();
    EXPECT_EQ(spy.count(), 10);
    EXPECT_TRUE(visibleLines().isEmpty());
    EXPECT_EQ(spy.last().at(0).value<LineId>(), LineId::ColumnO);
}

}  // namespace
