/*
 * Makes a board's five column headings as a control array: each is a bold CellLabel on yellow,
 * named arrayName(0) to arrayName(4), in board row 0.
 */
#include "ui/ColumnHeadings.h"

#include "card/Colour.h"
#include "ui/CellBoard.h"
#include "ui/CellLabel.h"
#include "ui/ControlNames.h"

#include <QFont>

void AddColumnHeadings(CellBoard* board, const QString& arrayName) {
    static const char* const letters[] = {"B", "I", "N", "G", "O"};
    for (int column = 0; column < 5; ++column) {
        auto* heading = new CellLabel(board);
        heading->setObjectName(ArrayElementName(arrayName, column));
        heading->setCaption(QString::fromLatin1(letters[column]));
        heading->setBackground(colours::Yellow);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        // Column index is also the board column.
        board->place(heading, column, 0);
    }
}
