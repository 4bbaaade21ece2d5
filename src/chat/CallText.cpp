#include "chat/CallText.h"

#include "textio/Windows1252.h"

#include <algorithm>

namespace {

// The marker before the column letter and after it. The speaker's colon and
// two blanks keep an announcement (one blank) or a stray "B - 12" in chat
// from reading as a call.
constexpr QByteArrayView kMarkerHead = ":  ";
constexpr QByteArrayView kMarkerTail = " - ";
constexpr QByteArrayView kColumnLetters = "BINGO";
constexpr qsizetype kMarkerLength = 7;
// How many characters of the number follow the marker.
constexpr qsizetype kNumberWidth = 2;

// The text between the first and the second separator (or the end), when the
// separator occurs at all. A character is searched as a character, which is
// much faster than a one-character text.
template <typename Separator>
std::optional<QByteArrayView> SecondPiece(QByteArrayView text, Separator separator, qsizetype width) {
    const qsizetype first = text.indexOf(separator);
    if (first < 0) return std::nullopt;
    const qsizetype start = std::min(first + width, text.size());
    const qsizetype next = text.indexOf(separator, start);
    return text.sliced(start, (next < 0 ? text.size() : next) - start);
}

// Hosts call B 1 to B 9 as a digit and a blank; the card says "01".."09".
QString WithLeadingZero(QByteArrayView number) {
    const bool singleDigit = number.size() == 2 && number[1] == ' ' && number[0] >= '1' && number[0] <= '9';
    return singleDigit ? QStringLiteral("0") + QLatin1Char(number[0]) : windows1252::decode(number);
}

}  // namespace

int CallMarkerColumn(QByteArrayView text) {
    if (text.size() < kMarkerLength || !text.startsWith(kMarkerHead)) return -1;
    if (text.sliced(kMarkerHead.size() + 1, kMarkerTail.size()) != kMarkerTail) return -1;
    return static_cast<int>(kColumnLetters.indexOf(text[kMarkerHead.size()]));
}

std::optional<QString> NumberTextAt(QByteArrayView line, qsizetype at, int column) {
    const QByteArrayView head = line.first(std::min(line.size(), at + kMarkerLength + kNumberWidth));
    // head holds the marker, so it holds a colon.
    const QByteArrayView afterSpeaker = *SecondPiece(head, ':', 1);
    const std::optional<QByteArrayView> number = SecondPiece(afterSpeaker, kMarkerTail, kMarkerTail.size());
    if (!number) return std::nullopt;
    return column == 0 ? WithLeadingZero(*number) : windows1252::decode(*number);
}
