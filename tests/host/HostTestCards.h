#pragma once
// Cards for the host's tests: a standard card, and a card whose middle row
// holds four given numbers (with the free centre that completes the row), as
// number grids and as the registration a player's program sends.

#include "host/ClaimCheck.h"

#include <QString>
#include <QStringList>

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

// A card whose middle row (cells 2, 7, 17, 22) holds the four numbers; every
// other cell holds "00", which is never called.
inline CardNumbers middleRowCard(const QStringList& four) {
    CardNumbers card;
    card.fill("00");
    card[kCentreCell] = "99";
    const CellIndex row[] = {2, 7, 17, 22};
    for (int i = 0; i < 4; ++i) card[row[i]] = four.at(i);
    return card;
}

// "B¡ngo " and the 25 number texts, as the player's program sends it.
inline QString registrationOf(const CardNumbers& card) {
    QString text = QStringLiteral("B\u00A1ngo ");
    for (const QString& number : card) text += number;
    return text;
}
