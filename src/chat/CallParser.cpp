#include "chat/CallParser.h"

#include "chat/TranscriptScan.h"

#include <array>
#include <optional>

namespace {

// Tried in this order on every line. The speaker's colon and two blanks keep
// an announcement (one blank) or a stray "B - 12" in chat from reading as a call.
constexpr std::array<QStringView, 5> kCallMarkers = {u":  B - ", u":  I - ", u":  N - ",
                                                     u":  G - ", u":  O - "};
constexpr QStringView kBColumnMarker = kCallMarkers[0];
// How many characters of the number follow the marker.
constexpr qsizetype kNumberWidth = 2;

// The text between the first and the second separator (or the end), when the
// separator occurs at all.
std::optional<QStringView> SecondPiece(QStringView text, QStringView separator) {
    const qsizetype first = text.indexOf(separator);
    if (first < 0) return std::nullopt;
    const qsizetype start = first + separator.size();
    const qsizetype next = text.indexOf(separator, start);
    return text.mid(start, next < 0 ? -1 : next - start);
}

// The number text a marker introduces on a line: the second " - " piece of
// the text between the line's first two colons, cut two characters after the
// marker. A colon before the marker (a speaker named "a:b") moves that text
// away from the marker; when it then holds no " - ", the line takes no call
// for this marker.
std::optional<QString> NumberTextAfter(QStringView line, QStringView marker) {
    const qsizetype at = line.indexOf(marker);
    if (at < 0) return std::nullopt;
    const QStringView head = line.left(at + marker.size() + kNumberWidth);
    // head holds the marker, so it holds a colon.
    const QStringView afterSpeaker = *SecondPiece(head, u":");
    const std::optional<QStringView> number = SecondPiece(afterSpeaker, u" - ");
    if (!number) return std::nullopt;
    return number->toString();
}

// Hosts call B 1 to B 9 as a digit and a blank; the card says "01".."09".
QString WithLeadingZero(const QString& number) {
    const bool singleDigit = number.size() == 2 && number[1] == u' ' && number[0] >= u'1' &&
                             number[0] <= u'9';
    return singleDigit ? QStringLiteral("0") + number[0] : number;
}

// Takes the call one marker introduces on a line; true when it was a number
// not taken before.
bool TakeCall(QStringView line, QStringView marker, Card& card, CallRegistry& registry) {
    std::optional<QString> number = NumberTextAfter(line, marker);
    if (!number) return false;
    if (marker == kBColumnMarker) number = WithLeadingZero(*number);
    if (registry.Contains(*number)) return false;
    card.MarkNumber(*number);
    registry.TakeNumber(*number);
    return true;
}

bool TakeCallsOfLine(QStringView line, Card& card, CallRegistry& registry) {
    bool tookNew = false;
    for (const QStringView marker : kCallMarkers) tookNew |= TakeCall(line, marker, card, registry);
    return tookNew;
}

}  // namespace

void ParseCalls(const QString& text, TranscriptFeed& feed, Tokenizer& tokens, Card& card,
                CallRegistry& registry, const std::function<void()>& refreshOverlays) {
    // The overlays follow the card's marks alone, and only a new number
    // changes those. Refreshing after each line that took one, and once after
    // the last line when it took none, leaves the overlays as a refresh after
    // every line would, without redrawing them for each of the many lines
    // that every poll reads again.
    bool parsedAny = false;
    bool refreshedAfterLastLine = false;
    const auto refresh = [&] {
        if (refreshOverlays) refreshOverlays();
    };
    ScanTranscriptLines(text, feed, tokens, [&](QStringView line) {
        parsedAny = true;
        refreshedAfterLastLine = TakeCallsOfLine(line, card, registry);
        if (refreshedAfterLastLine) refresh();
    });
    if (parsedAny && !refreshedAfterLastLine) refresh();
}
