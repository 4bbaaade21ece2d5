#pragma once
// The twelve line overlays of the main window (Label6..Label17, one per card
// line in tally order): five labels laid over a line's cells,
// shown while the line is complete, each carrying the number beneath it.
// Column overlays number their elements 0..4 by row; row and diagonal
// overlays number each element with the cell it covers.

#include "wincheck/CardLine.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class Card;

class LineOverlays : public QObject {
    Q_OBJECT
public:
    struct Element {
        int index;       // element number within its overlay array
        CellIndex cell;  // the card cell it lies over
        QString caption;
        bool visible;
    };
    using Overlay = std::array<Element, 5>;

    explicit LineOverlays(QObject* parent = nullptr);

    // The control array's number: Label6 for ColumnB .. Label17 for AntiDiagonal.
    static int labelNumber(LineId line) { return 6 + static_cast<int>(line); }
    // The cell under element `index` of the overlay of `line`, or nothing
    // when that array has no such element.
    static std::optional<CellIndex> coveredCell(LineId line, int index);

    // The five elements in the line's cell order.
    const Overlay& overlay(LineId line) const { return overlays_[static_cast<int>(line)]; }
    const Element* element(LineId line, int index) const;

    // Every element takes the number of the cell beneath it.
    void RefreshOverlayCaptions(const Card& card);
    // A line's five elements are shown exactly while its five cells are marked.
    void RefreshOverlays(const Card& card);
    void hideAll();

signals:
    void captionChanged(LineId line, int element);
    void visibilityChanged(LineId line, int element);

private:
    void setCaption(LineId line, Element& e, const QString& caption);
    void setVisible(LineId line, Element& e, bool visible);
    void setLineVisible(LineId line, bool visible);

    std::array<Overlay, kLineCount> overlays_;
};
