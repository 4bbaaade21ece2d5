#include "ui/CardFrame.h"

#include "card/Card.h"
#include "card/MarkColours.h"
#include "ui/CellBoard.h"
#include "ui/CellLabel.h"
#include "ui/ColumnHeadings.h"
#include "ui/ControlNames.h"
#include "ui/SpokenNames.h"
#include "wincheck/LineOverlays.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// The headings take the board's first row; the card's rows follow.
void PlaceOverCell(CellBoard* board, CellLabel* label, CellIndex cell) {
    board->place(label, columnOf(cell), rowOf(cell) + 1);
}

// An overlay lies only over a complete line, whose cells are all marked: it
// keeps their red and their mark cue, and a light-cyan band around each cell
// tells the line apart. Painted all light cyan, the won line looked like the
// one line not marked.
void StyleOverlay(CellLabel* label) {
    label->setBackground(colours::Red);
    label->setEdge(colours::LightCyan);
}

}  // namespace

CardFrame::CardFrame(const Card& card, const LineOverlays& overlays, QWidget* parent)
    : QGroupBox(tr("Bingo Card"), parent), card_(card), overlays_(overlays) {
    setObjectName(QStringLiteral("Frame3"));
    board_ = new CellBoard(5, 6, 0, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(board_);
    AddColumnHeadings(board_, QStringLiteral("Label4"));
    addCells();
    addOverlays();  // created after the cells, so they lie above them
}

void CardFrame::addCells() {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        auto* label = new CellLabel(board_);
        label->setObjectName(ArrayElementName(QStringLiteral("Label3"), cell));
        label->setFocusPolicy(Qt::ClickFocus);
        PlaceOverCell(board_, label, cell);
        connect(label, &CellLabel::clicked, this, [this, cell] { emit cellClicked(cell); });
        connect(label, &CellLabel::rightReleased, this,
                [this, cell](const QPoint& at) { emit cellRightReleased(cell, at); });
        connect(label, &CellLabel::moveRequested, this,
                [this, cell](int columns, int rows) { moveFocus(cell, columns, rows); });
        connect(label, &CellLabel::focusEntered, this, [this, cell] { takeTabStop(cell); });
        cells_[cell] = label;
        showNumber(cell);
        showMark(cell);
    }
    for (CellIndex cell = 1; cell < kCellCount; ++cell) setTabOrder(cells_[cell - 1], cells_[cell]);
    takeTabStop(0);
    connect(&card_, &Card::numberChanged, this, &CardFrame::showNumber);
    connect(&card_, &Card::markChanged, this, &CardFrame::showMark);
}

void CardFrame::addOverlays() {
    for (const CardLine& line : kCardLines) {
        const QString arrayName = QStringLiteral("Label%1").arg(LineOverlays::labelNumber(line.id));
        const LineOverlays::Overlay& overlay = overlays_.overlay(line.id);
        for (int e = 0; e < 5; ++e) {
            auto* label = new CellLabel(board_);
            label->setObjectName(ArrayElementName(arrayName, overlay[e].index));
            StyleOverlay(label);
            label->setMarked(true, tr("marked, line complete"));
            PlaceOverCell(board_, label, overlay[e].cell);
            const CellIndex covered = overlay[e].cell;
            connect(label, &CellLabel::clicked, this,
                    [this, covered] { emit cellClicked(covered); });
            overlayLabels_[static_cast<int>(line.id)][e] = label;
            showOverlayCaption(line.id, overlay[e].index);
            showOverlayVisibility(line.id, overlay[e].index);
        }
    }
    // LineId is no registered meta-type: these connections stay direct.
    connect(&overlays_, &LineOverlays::captionChanged, this, &CardFrame::showOverlayCaption,
            Qt::DirectConnection);
    connect(&overlays_, &LineOverlays::visibilityChanged, this, &CardFrame::showOverlayVisibility,
            Qt::DirectConnection);
}

void CardFrame::showNumber(CellIndex cell) {
    const QString number = card_.CellNumber(cell);
    cells_[cell]->setCaption(number);
    cells_[cell]->setSpokenName(SpokenNumber(columnOf(cell), number));
}

void CardFrame::showMark(CellIndex cell) {
    CellLabel* label = cells_[cell];
    label->setBackground(ColourOf(card_.CellMark(cell)));
    const bool marked = card_.IsMarked(cell);
    label->setMarked(marked, marked ? tr("marked") : QString());
}

// The model's signals name an element by its number within the array, which
// for row and diagonal overlays is the covered cell, not the position.
CellLabel* CardFrame::overlayLabel(LineId line, int element) const {
    const LineOverlays::Overlay& overlay = overlays_.overlay(line);
    for (int e = 0; e < 5; ++e)
        if (overlay[e].index == element) return overlayLabels_[static_cast<int>(line)][e];
    return nullptr;
}

void CardFrame::showOverlayCaption(LineId line, int element) {
    CellLabel* label = overlayLabel(line, element);
    if (!label) return;
    const QString number = overlays_.element(line, element)->caption;
    label->setCaption(number);
    label->setSpokenName(SpokenNumber(columnOf(overlays_.element(line, element)->cell), number));
}

void CardFrame::showOverlayVisibility(LineId line, int element) {
    CellLabel* label = overlayLabel(line, element);
    if (!label) return;
    const bool visible = overlays_.element(line, element)->visible;
    if (label->isHidden() == visible) label->setVisible(visible);
}

// The arrows stop at the card's edges.
void CardFrame::moveFocus(CellIndex from, int columns, int rows) {
    const int column = std::clamp(columnOf(from) + columns, 0, 4);
    const int row = std::clamp(rowOf(from) + rows, 0, 4);
    cells_[cellAt(column, row)]->setFocus(Qt::OtherFocusReason);
}

// One tab stop for the whole card: the cell that had the focus last.
void CardFrame::takeTabStop(CellIndex cell) {
    cells_[focusCell_]->setFocusPolicy(Qt::ClickFocus);
    focusCell_ = cell;
    cells_[cell]->setFocusPolicy(Qt::StrongFocus);
}
