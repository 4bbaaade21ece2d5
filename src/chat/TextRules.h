#pragma once
// The line and transcript rules that host detection and call parsing share:
// the case-blind list search, the ESP prefix of private lines, and the cut of
// the chat text to what follows the last new-game announcement.
//
// The chat text stays in the Windows-1252 bytes the chat library delivers:
// every byte is one character, and every mark the rules look for (CR LF,
// colons, blanks, the announcement, the call markers) is plain ASCII, so the
// rules read the same on the bytes as on the decoded text, and a long chat is
// kept at one byte a character instead of two.

#include "WireTexts.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <string_view>

// A word of the chat library's wire vocabulary as the bytes the rules read.
constexpr QByteArrayView WireBytes(std::string_view word) { return {word.data(), qsizetype(word.size())}; }

// Chat lines are separated by CR LF.
inline constexpr QByteArrayView kLineBreak = WireBytes(wire::kLineBreak);
// What the host's software writes when a game starts, after "Speaker: ".
inline constexpr QByteArrayView kNewGameAnnouncement = WireBytes(wire::kNewGameAnnouncement);

// True when some entry equals item once both are lower-cased.
bool ListContains(const QString& item, const QStringList& list);

// Drops the "ESP to" / "ESP from" prefix of a private line together with the
// one character after it; any other line is returned as it is.
QByteArrayView StripEspPrefix(QByteArrayView line);

// Where the text that follows the last new-game announcement starts: the
// second character of the line after it. When the last announcement ends the
// text, what is left is a tail of that line that no longer holds the whole
// announcement. A text without an announcement is kept whole (0); an empty
// rest is text.size().
qsizetype LastGameStart(QByteArrayView text);

// How far LastGameStart has read a text: the cut made so far, and where the
// search for the next announcement goes on.
struct GameStartProgress {
    qsizetype start = 0;
    qsizetype searchFrom = 0;
};
// LastGameStart of `text`, read on from `progress`, which was made on a text
// that `text` only adds to (a fresh progress reads the whole text).
qsizetype LastGameStart(QByteArrayView text, GameStartProgress& progress);
