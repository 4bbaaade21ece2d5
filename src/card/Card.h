#pragma once
// The player's one bingo card: 25 cells, each with a number text ("01".."75",
// "FS" in the centre, "0" when never set) and a mark colour. A cell is marked
// exactly when its colour is red. Announces every change so windows can mirror it.

#include "card/CellIndex.h"
#include "card/Colour.h"

#include <QObject>
#include <QString>

class Card : public QObject {
    Q_OBJECT
public:
    explicit Card(QObject* parent = nullptr);

    QString CellNumber(CellIndex i) const { return numbers_[i]; }
    void SetCellNumber(CellIndex i, const QString& text);

    Colour MarkColour(CellIndex i) const { return marks_[i]; }
    void SetMarkColour(CellIndex i, Colour colour);

    bool IsMarked(CellIndex i) const { return marks_[i] == colours::Red; }
    void MarkCell(CellIndex i) { SetMarkColour(i, colours::Red); }
    void UnmarkCell(CellIndex i) { SetMarkColour(i, colours::White); }

    // Every cell white, then the centre red. Number texts stay.
    void ResetMarks();
    // Marks every cell whose text equals `text` exactly; never unmarks.
    void MarkNumber(const QString& text);
    // The player's click: white, yellow or green turn red, anything else
    // white; the centre ends red whichever cell was clicked.
    void ToggleMark(CellIndex i);

    int markedCount() const;

signals:
    void numberChanged(CellIndex i);
    void markChanged(CellIndex i);

private:
    Grid<QString> numbers_;
    Grid<Colour> marks_;
};
