/*
 * Keeps the caption and visibility of the five elements laid over each of the twelve card lines.
 * Each change to an element is signalled separately. The constructor gives each element its index
 * and cell, a "0" caption, and leaves it hidden. RefreshOverlayCaptions copies the cell numbers
 * in, and RefreshOverlays shows exactly the complete lines. The private setters emit only when a
 * value actually changes, so repeated refreshes stay silent.
 */
#include "wincheck/LineOverlays.h"

#include "card/Card.h"

namespace {

// Column overlays count their elements by row; the others by covered cell.
int elementIndexFor(const CardLine& line, int position) {
    // Position 1 of Row2 gives index 6, its cell. Position 0 of ColumnG gives index 0, although
    // its cell is 15.
    return line.kind == LineKind::Vertical ? position : line.cells[position];
}

}  // namespace

LineOverlays::LineOverlays(QObject* parent) : QObject(parent) {
    for (const CardLine& line : kCardLines) {
        Overlay& overlay = overlays_[static_cast<int>(line.id)];
        for (int p = 0; p < 5; ++p)
            overlay[p] = {elementIndexFor(line, p), line.cells[p], QStringLiteral("0"), false};
    }
    // Only column N's centre element starts as "FS". Other overlays over the centre keep "0" until
    // captions are refreshed.
    overlays_[static_cast<int>(LineId::ColumnN)][2].caption = QStringLiteral("FS");
}

// Searches by element index because row and diagonal indices are cell numbers, not positions. For
// Row1, index 10 gives cell 10, and index 1 gives nothing.
std::optional<CellIndex> LineOverlays::coveredCell(LineId line, int index) {
    const CardLine& l = cardLine(line);
    for (int p = 0; p < 5; ++p)
        if (elementIndexFor(l, p) == index) return l.cells[p];
    return std::nullopt;
}

const LineOverlays::Element* LineOverlays::element(LineId line, int index) const {
    for (const Element& e : overlay(line))
        if (e.index == index) return &e;
    // Null when no element of that overlay carries the index.
    return nullptr;
}

void LineOverlays::RefreshOverlayCaptions(const Card& card) {
    for (const CardLine& line : kCardLines)
        for (Element& e : overlays_[static_cast<int>(line.id)])
            setCaption(line.id, e, card.CellNumber(e.cell));
}

void LineOverlays::RefreshOverlays(const Card& card) {
    // Only elements whose visibility flips emit visibilityChanged.
    for (const CardLine& line : kCardLines) setLineVisible(line.id, LineComplete(line, card));
}

void LineOverlays::hideAll() {
    for (const CardLine& line : kCardLines) setLineVisible(line.id, false);
}

void LineOverlays::setLineVisible(LineId line, bool visible) {
    for (Element& e : overlays_[static_cast<int>(line)]) setVisible(line, e, visible);
}

void LineOverlays::setCaption(LineId line, Element& e, const QString& caption) {
    if (e.caption == caption) return;
    e.caption = caption;
    emit captionChanged(line, e.index);
}

void LineOverlays::setVisible(LineId line, Element& e, bool visible) {
    if (e.visible == visible) return;
    e.visible = visible;
    emit visibilityChanged(line, e.index);
}
