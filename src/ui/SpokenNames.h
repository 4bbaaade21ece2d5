#pragma once
// Names of numbers as a caller says them and a screen reader speaks them:
// the column letter, then the number without a leading zero ("B 7", "O 68").

#include <QString>

// `numberText` as the card or board holds it ("07", "FS", "" while entry by
// hand leaves it empty), in column 0..4.
QString SpokenNumber(int column, const QString& numberText);
