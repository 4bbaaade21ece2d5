#include "ui/ColumnHeadings.h"

#include "card/Colour.h"
#include "ui/CellLabel.h"
#include "ui/ControlNames.h"
#include "ui/Twips.h"

#include <QFont>

void AddColumnHeadings(QWidget* board, const QString& arrayName) {
    static const char* const letters[] = {"B", "I", "N", "G", "O"};
    for (int column = 0; column < 5; ++column) {
        auto* heading = new CellLabel(board);
        heading->setObjectName(ArrayElementName(arrayName, column));
        heading->setCaption(QString::fromLatin1(letters[column]));
        heading->setBackground(colours::Yellow);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        PlaceInTwips(heading, 120 + 240 * column, 240, 255, 255);
    }
}
