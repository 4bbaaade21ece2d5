#include "ui/CardFrame.h"

#include "card/Card.h"
#include "ui/CellLabel.h"
#include "ui/ColumnHeadings.h"
#include "ui/ControlNames.h"
#include "ui/Twips.h"
#include "wincheck/LineOverlays.h"

namespace {

void PlaceOverCell(CellLabel* label, CellIndex cell) {
    PlaceInTwips(label, 120 + 240 * columnOf(cell), 480 + 240 * rowOf(cell), 255, 255);
}

}  // namespace

CardFrame::CardFrame(const Card& card, const LineOverlays& overlays, QWidget* parent)
    : QGroupBox(QStringLiteral("Bingo Card"), parent), card_(card), overlays_(overlays) {
    setObjectName(QStringLiteral("Frame3"));
    AddColumnHeadings(this, QStringLiteral("Label4"));
    addCells();
    addOverlays();  // created after the cells, so they lie above them
}

void CardFrame::addCells() {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        auto* label = new CellLabel(this);
        label->setObjectName(ArrayElementName(QStringLiteral("Label3"), cell));
        PlaceOverCell(label, cell);
        connect(label, &CellLabel::clicked, this, [this, cell] { emit cellClicked(cell); });
        connect(label, &CellLabel::rightReleased, this,
                [this, cell](const QPoint& at) { emit cellRightReleased(cell, at); });
        cells_[cell] = label;
        showNumber(cell);
        showMark(cell);
    }
    connect(&card_, &Card::numberChanged, this, &CardFrame::showNumber);
    connect(&card_, &Card::markChanged, this, &CardFrame::showMark);
}

void CardFrame::addOverlays() {
    for (const CardLine& line : kCardLines) {
        const QString arrayName = QStringLiteral("Label%1").arg(LineOverlays::labelNumber(line.id));
        const LineOverlays::Overlay& overlay = overlays_.overlay(line.id);
        for (int e = 0; e < 5; ++e) {
            auto* label = new CellLabel(this);
            label->setObjectName(ArrayElementName(arrayName, overlay[e].index));
            label->setBackground(LineOverlays::background(overlay[e].cell));
            PlaceOverCell(label, overlay[e].cell);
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

void CardFrame::showNumber(CellIndex cell) { cells_[cell]->setCaption(card_.CellNumber(cell)); }

void CardFrame::showMark(CellIndex cell) { cells_[cell]->setBackground(card_.MarkColour(cell)); }

// The model's signals name an element by its number within the array, which
// for row and diagonal overlays is the covered cell, not the position.
CellLabel* CardFrame::overlayLabel(LineId line, int element) const {
    const LineOverlays::Overlay& overlay = overlays_.overlay(line);
    for (int e = 0; e < 5; ++e)
        if (overlay[e].index == element) return overlayLabels_[static_cast<int>(line)][e];
    return nullptr;
}

void CardFrame::showOverlayCaption(LineId line, int element) {
    if (CellLabel* label = overlayLabel(line, element))
        label->setCaption(overlays_.element(line, element)->caption);
}

void CardFrame::showOverlayVisibility(LineId line, int element) {
    CellLabel* label = overlayLabel(line, element);
    if (!label) return;
    const bool visible = overlays_.element(line, element)->visible;
    if (label->isHidden() == visible) label->setVisible(visible);
}
