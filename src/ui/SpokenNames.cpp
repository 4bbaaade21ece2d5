/*
 * Turns a column and a cell's text into the words a screen reader speaks. The free-space marker
 * and an empty cell get phrases of their own; otherwise the column's letter from BINGO comes
 * first, followed by the number without leading zeros.
 */
#include "ui/SpokenNames.h"

#include <QCoreApplication>

QString SpokenNumber(int column, const QString& numberText) {
    static const QString letters = QStringLiteral("BINGO");
    // Columns outside 0..4 are clamped, so -1 is spoken as B and 7 as O.
    const QChar letter = letters[qBound(0, column, 4)];
    if (numberText == QLatin1String("FS")) return QCoreApplication::translate("SpokenNames", "free space");
    if (numberText.isEmpty()) return QCoreApplication::translate("SpokenNames", "%1, empty").arg(letter);
    bool ok = false;
    const int number = numberText.toInt(&ok);
    // Text that does not parse as a number is spoken as it stands after the letter; "07" in column
    // 0 gives "B 7".
    return QStringLiteral("%1 %2").arg(letter).arg(ok ? QString::number(number) : numberText);
}
