#pragma once
// The player's one bingo card: 25 cells, each with a number text ("01".."75",
// "FS" in the centre, "0" when never set) and a mark. A cell is marked
// exactly when its mark is Mark::Marked. Announces every change so windows
// can mirror it.

#include "card/CellIndex.h"
#include "card/Mark.h"

#include <QObject>
#include <QString>

class Card : public QObject {
    Q_OBJECT
public:
    explicit Card(QObject* parent = nullptr);

    QString CellNumber(CellIndex i) const { return numbers_[i]; }
    void SetCellNumber(CellIndex i, const QString& text);

    Mark CellMark(CellIndex i) const { return marks_[i]; }
    void SetCellMark(CellIndex i, Mark mark);

    bool IsMarked(CellIndex i) const { return marks_[i] == Mark::Marked; }
    void MarkCell(CellIndex i) { SetCellMark(i, Mark::Marked); }
    void UnmarkCell(CellIndex i) { SetCellMark(i, Mark::Unmarked); }

    // Every cell unmarked, then the centre marked. Number texts stay.
    void ResetMarks();
    // Marks every cell whose text equals `text` exactly; never unmarks.
    void MarkNumber(const QString& text);
    // The player's click: an unmarked, previewed or highlighted cell is
    // marked; a marked or blank one becomes unmarked. The centre ends marked
    // whichever cell was clicked.
    void ToggleMark(CellIndex i);

    int markedCount() const;

signals:
    void numberChanged(CellIndex i);
    void markChanged(CellIndex i);

private:
    Grid<QString> numbers_;
    Grid<Mark> marks_;
};
