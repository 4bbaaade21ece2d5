#pragma once
// How a called number is written in a chat line: the call marker (colon, two
// blanks, the column letter, " - ") and the two characters after it, with
// the B column's single digits ("7 ") read as "07". Lines are the chat's
// Windows-1252 bytes.

#include <QByteArrayView>
#include <QString>

#include <optional>

inline constexpr int kColumnCount = 5;

// The column (0 = B .. 4 = O) of the call marker that `text` starts with, or
// -1 when it starts with none.
int CallMarkerColumn(QByteArrayView text);

// The number text of the marker of `column` found at `at` in `line`: the
// second " - " piece of the text between the line's first two colons, cut two
// characters after the marker. A colon before the marker (a speaker named
// "a:b") moves that text away from the marker; when it then holds no " - ",
// the line takes no call for this marker.
std::optional<QString> NumberTextAt(QByteArrayView line, qsizetype at, int column);
