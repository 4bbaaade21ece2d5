#pragma once
// Cards for the host's tests: a standard card, and a card whose middle row is
// completed early by a given call order, as number grids and as the
// registration a player's program sends.

#include "host/ClaimCheck.h"

#include "calling/BingoCall.h"
#include "calling/CallOrder.h"

#include <QString>
#include <QStringList>

#include <algorithm>

// B 01..05, I 16..20, N 31 32 FS 34 35, G 46..50, O 61..65; the centre is
// registered as "99".
inline CardNumbers standardCard() {
    CardNumbers card;
    const int firstOfColumn[] = {1, 16, 31, 46, 61};
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        card[cell] = QString::number(firstOfColumn[columnOf(cell)] + rowOf(cell)).rightJustified(2, u'0');
    card[kCentreCell] = "99";
    return card;
}

// "B¡ngo " and the 25 number texts, as the player's program sends it.
inline QString registrationOf(const CardNumbers& card) {
    QString text = QStringLiteral("B\u00A1ngo ");
    for (const QString& number : card) text += number;
    return text;
}

// A card that plays by the rules and whose middle row (through the free
// centre) holds the first B, I, G and O numbers of `order`; every other cell
// holds a number of its column called as late as can be, so no other line
// is near. completedAfter: the calls that complete the row.
struct LineCard {
    CardNumbers card;
    int completedAfter = 0;
};

inline LineCard middleRowCardFor(const calling::CallOrder& order) {
    LineCard line;
    line.card[kCentreCell] = "99";
    for (int column = 0; column < 5; ++column) {
        QList<int> calledInColumn;
        for (int number : order)
            if ((number - 1) / 15 == column) calledInColumn.append(number);
        const auto text = [](int number) { return QString::fromStdString(calling::numberText(number)); };
        if (column != 2) {
            line.card[cellAt(column, 2)] = text(calledInColumn.first());
            const auto at = std::find(order.begin(), order.end(), calledInColumn.first());
            line.completedAfter = std::max(line.completedAfter, static_cast<int>(at - order.begin()) + 1);
        }
        const int rows[] = {0, 1, 3, 4};
        for (int i = 0; i < 4; ++i) line.card[cellAt(column, rows[i])] = text(calledInColumn[14 - i]);
    }
    return line;
}
