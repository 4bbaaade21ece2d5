/*
 * Tracks the one cell being edited from rightButtonReleased until popupClosed. Chosen acts only
 * while that cell is set, and it checks the item against the offered ones again, so a number
 * already in another cell never goes onto the card twice.
 */
#include "card/ManualEntry.h"

#include "card/Card.h"
#include "card/EntryMenus.h"

namespace {

constexpr int kColumnB = 0;

}  // namespace

std::optional<int> ManualEntry::rightButtonReleased(CellIndex cell, bool newCardEnabled) {
    // A cell outside 0..24 is refused before columnOf, which would otherwise give a column beyond
    // 4.
    if (!newCardEnabled || cell < 0 || cell >= kCellCount) return std::nullopt;
    if (cell == kCentreCell) {
        card_.MarkCell(kCentreCell);
        return std::nullopt;
    }
    const int column = columnOf(cell);
    if (!menus_.isEnabled(column)) return std::nullopt;
    // Remembered until popupClosed; a second release before then replaces it.
    editedCell_ = cell;
    return column;
}

QList<int> ManualEntry::offeredItems(int column) const {
    QList<int> items;
    for (int item = 1; item <= EntryMenus::Items; ++item)
        if (isOffered(column, item)) items.append(item);
    return items;
}

bool ManualEntry::isOffered(int column, int item) const {
    if (!menus_.isVisible(column, item)) return false;
    const QString number = EntryMenus::caption(column, item);
    for (CellIndex i = 0; i < kCellCount; ++i)
        if (i != editedCell_ && card_.CellNumber(i) == number) return false;
    return true;
}

void ManualEntry::chosen(int item) {
    // Nothing happens unless a pop-up was opened and the item lies in 1..15; item 0 or 16 is
    // dropped before any caption is built.
    if (!editedCell_ || item < 1 || item > EntryMenus::Items) return;
    const CellIndex cell = *editedCell_;
    const int column = columnOf(cell);
    if (!isOffered(column, item)) return;

    if (column == kColumnB) card_.ResetMarks();
    showReplacedNumber(column, cell);
    card_.SetCellNumber(cell, EntryMenus::caption(column, item));
    menus_.setVisible(column, item, false);
    if (column == kColumnB) card_.ResetMarks();
}

// The number leaving the cell can be entered again. A cell that held no
// number of this column ("0", or a loaded text) gives nothing back.
void ManualEntry::showReplacedNumber(int column, CellIndex cell) {
    const QString replaced = card_.CellNumber(cell);
    for (int item = 1; item <= EntryMenus::Items; ++item)
        if (EntryMenus::caption(column, item) == replaced) menus_.setVisible(column, item, true);
}

void ManualEntry::popupClosed() {
    if (!editedCell_) return;
    card_.UnmarkCell(*editedCell_);
    editedCell_.reset();
}
