#pragma once
// The line and transcript rules that host detection and call parsing share:
// the case-blind list search, the ESP prefix of private lines, and the cut of
// the chat text to what follows the last new-game announcement.

#include <QString>
#include <QStringList>
#include <QStringView>

// Chat lines are separated by CR LF.
inline constexpr QStringView kLineBreak = u"\r\n";
// What the host's software writes when a game starts, after "Speaker: ".
inline constexpr QStringView kNewGameAnnouncement = u"*** Starting New Game ***";

// True when some entry equals item once both are lower-cased.
bool ListContains(const QString& item, const QStringList& list);

// Drops the "ESP to" / "ESP from" prefix of a private line together with the
// one character after it; any other line is returned as it is.
QStringView StripEspPrefix(QStringView line);

// Keeps what follows the last new-game announcement: from the second
// character of the line after it on. When the last announcement ends the
// text, what is left is a tail of that line that no longer holds the whole
// announcement. A text without an announcement is returned whole.
QString TrimToLastGame(const QString& text);
// Where TrimToLastGame's text starts in `text` (text.size() when it is empty).
qsizetype LastGameStart(const QString& text);
