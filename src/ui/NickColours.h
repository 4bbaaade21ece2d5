#pragma once
// Each nick of the chat pane in a colour of its own, the same one every time
// it speaks, chosen to read well on the pane's ground in a light or dark
// palette (at least 4.5:1, as the card's numbers do).

#include <QColor>
#include <QString>

QColor NickColour(const QString& nick, const QColor& ground);
