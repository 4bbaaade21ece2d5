#include "chat/CallText.h"

namespace {

// The marker before the column letter and after it. The speaker's colon and
// two blanks keep an announcement (one blank) or a stray "B - 12" in chat
// from reading as a call.
constexpr QStringView kMarkerHead = u":  ";
constexpr QStringView kMarkerTail = u" - ";
constexpr QStringView kColumnLetters = u"BINGO";
constexpr qsizetype kMarkerLength = 7;
// How many characters of the number follow the marker.
constexpr qsizetype kNumberWidth = 2;

// The text between the first and the second separator (or the end), when the
// separator occurs at all. A character is searched as a character, which is
// much faster than a one-character text.
template <typename Separator>
std::optional<QStringView> SecondPiece(QStringView text, Separator separator, qsizetype width) {
    const qsizetype first = text.indexOf(separator);
    if (first < 0) return std::nullopt;
    const qsizetype start = first + width;
    const qsizetype next = text.indexOf(separator, start);
    return text.mid(start, next < 0 ? -1 : next - start);
}

// Hosts call B 1 to B 9 as a digit and a blank; the card says "01".."09".
QString WithLeadingZero(QStringView number) {
    const bool singleDigit = number.size() == 2 && number[1] == u' ' && number[0] >= u'1' &&
                             number[0] <= u'9';
    return singleDigit ? QStringLiteral("0") + number[0] : number.toString();
}

}  // namespace

int CallMarkerColumn(QStringView text) {
    if (text.size() < kMarkerLength || !text.startsWith(kMarkerHead)) return -1;
    if (text.mid(kMarkerHead.size() + 1, kMarkerTail.size()) != kMarkerTail) return -1;
    return static_cast<int>(kColumnLetters.indexOf(text[kMarkerHead.size()]));
}

std::optional<QString> NumberTextAt(QStringView line, qsizetype at, int column) {
    const QStringView head = line.left(at + kMarkerLength + kNumberWidth);
    // head holds the marker, so it holds a colon.
    const QStringView afterSpeaker = *SecondPiece(head, u':', 1);
    const std::optional<QStringView> number = SecondPiece(afterSpeaker, kMarkerTail, kMarkerTail.size());
    if (!number) return std::nullopt;
    return column == 0 ? WithLeadingZero(*number) : number->toString();
}
