#include "chat/TextRules.h"

#include <algorithm>

namespace {

// The line break after an announcement is looked for from this far into it.
constexpr qsizetype kBreakSearchOffset = 20;
// Cutting after an announcement drops its CR LF and the first character of
// the next line with it.
constexpr qsizetype kCutAfterBreak = 3;

// Where the announcement first occurs from `from` on, or -1. Looks for its
// first character alone, which is rare in chat and fast to find, instead of
// comparing the whole announcement at every position of a long transcript.
qsizetype IndexOfAnnouncement(QByteArrayView text, qsizetype from) {
    const char first = kNewGameAnnouncement[0];
    for (qsizetype at = text.indexOf(first, from); at >= 0; at = text.indexOf(first, at + 1)) {
        if (text.sliced(at).startsWith(kNewGameAnnouncement)) return at;
    }
    return -1;
}

// The cut for an announcement on the last line: two characters are dropped
// from the front, again and again, until no whole announcement is left. That
// ends at the first even step past the last announcement's first character,
// so jump there at once instead of copying the text once per step.
qsizetype CutIntoLastAnnouncement(QByteArrayView text, qsizetype start) {
    const qsizetype last = text.lastIndexOf(kNewGameAnnouncement);
    return start + 2 * ((last - start) / 2 + 1);
}

}  // namespace

bool ListContains(const QString& item, const QStringList& list) {
    const QString lowered = item.toLower();
    return std::any_of(list.begin(), list.end(),
                       [&](const QString& entry) { return entry.toLower() == lowered; });
}

QByteArrayView StripEspPrefix(QByteArrayView line) {
    for (const std::string_view prefix : {wire::kPrivateToPrefix, wire::kPrivateFromPrefix}) {
        const QByteArrayView word = WireBytes(prefix).chopped(1);  // without its blank
        if (line.startsWith(word)) return line.sliced(std::min<qsizetype>(word.size() + 1, line.size()));
    }
    return line;
}

qsizetype LastGameStart(QByteArrayView text) {
    GameStartProgress progress;
    return LastGameStart(text, progress);
}

// The text is cut by moving a start offset, so a transcript with many games
// is scanned once rather than copied once per game. What was searched in
// vain is not searched again when the text grows, save the last few bytes
// where an announcement may have begun.
qsizetype LastGameStart(QByteArrayView text, GameStartProgress& progress) {
    for (;;) {
        const qsizetype at = IndexOfAnnouncement(text, std::max(progress.start, progress.searchFrom));
        if (at < 0) {
            progress.searchFrom = std::max(progress.start, text.size() - kNewGameAnnouncement.size() + 1);
            return progress.start;
        }
        const qsizetype lineBreak = text.indexOf(kLineBreak, at + kBreakSearchOffset);
        // Until the text holds the line after the announcement, the cut is
        // worked out again from the announcement whenever the text grows.
        progress.searchFrom = at;
        if (lineBreak < 0) return CutIntoLastAnnouncement(text, progress.start);
        if (lineBreak + kCutAfterBreak > text.size()) return text.size();
        progress.start = progress.searchFrom = lineBreak + kCutAfterBreak;
    }
}
