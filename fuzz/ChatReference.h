#pragma once
// A plain, slow reading of the chat rules for the chat-path fuzzer, written
// apart from the program's scanner and digests: each poll tokenizes the
// delivered text line by line with one shared tokenizer remainder, finds the
// host, cuts the text after the last new-game announcement and takes the
// calls one marker at a time, exactly in the order the rules give. It shares
// nothing with the program but the Windows-1252 decoding at the border.

#include "textio/Windows1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace reference {

inline const QString kLineBreak = QStringLiteral("\r\n");
inline const QString kAnnouncement = QStringLiteral("*** Starting New Game ***");
inline const QString kAnnouncementAfterSpeaker = QStringLiteral(": *** Starting New Game ***");

// The text the chat link keeps from the bytes a fetch delivered: a NUL at
// 1-based position n > 5 drops itself, the four characters before it and
// everything after it; then trailing CR LF pairs go.
inline QString DeliveredText(const QByteArray& bytes) {
    QByteArray kept = bytes;
    const qsizetype nul = kept.indexOf('\0');
    if (nul >= 0 && nul + 1 > 5) kept = kept.left(nul + 1 - 5);
    while (kept.endsWith("\r\n")) kept.chop(2);
    return windows1252::decode(kept);
}

inline bool ListContains(const QString& item, const QStringList& list) {
    for (const QString& entry : list) {
        if (entry.toLower() == item.toLower()) return true;
    }
    return false;
}

inline QString StripEspPrefix(const QString& line) {
    if (line.left(6) == QStringLiteral("ESP to")) return line.mid(7);
    if (line.left(8) == QStringLiteral("ESP from")) return line.mid(9);
    return line;
}

// Drops through the line break after the first announcement and one more
// character, again while an announcement is left; an announcement with no
// line break after it loses two characters from the front of the text at a
// time until it is no longer whole. (The text is kept as an offset rather
// than copied at every step.)
inline QString TrimToLastGame(const QString& text) {
    qsizetype start = 0;
    for (;;) {
        const qsizetype p = text.indexOf(kAnnouncement, start);
        if (p < 0) break;
        const qsizetype q = text.indexOf(kLineBreak, p + 20);
        if (q >= 0) {
            start = q + 3;
            if (start > text.size()) start = text.size();
            continue;
        }
        while (start <= p) start += 2;
    }
    return text.mid(start);
}

// The tokenizer with its one remainder, shared by host detection and call
// parsing across a whole session. An empty text continues the remainder.
class Tokenizer {
public:
    QString next(const QString& text) {
        if (!text.isEmpty()) {
            rest_ = text;
            at_ = 0;
        }
        const qsizetype p = rest_.indexOf(kLineBreak, at_);
        QString token;
        if (p >= 0) {
            token = rest_.mid(at_, p - at_);
            at_ = p + 2;
        } else {
            token = rest_.mid(at_);
            rest_.clear();
            at_ = 0;
        }
        return token;
    }

private:
    QString rest_;
    qsizetype at_ = 0;
};

// The number text one call marker yields in a line, if any: the two
// characters after the marker, read through the two splits of the rules.
inline std::optional<QString> CallOf(const QString& line, int column) {
    static const QString letters = QStringLiteral("BINGO");
    const QString marker = QStringLiteral(":  ") + letters[column] + QStringLiteral(" - ");
    const qsizetype p = line.indexOf(marker);
    if (p < 0) return std::nullopt;
    const QString head = line.left(p + 1 + 8);
    const QStringList byColon = head.split(QLatin1Char(':'));
    const QStringList byDash = byColon[1].split(QStringLiteral(" - "));
    if (byDash.size() < 2) return std::nullopt;
    QString number = byDash[1];
    if (column == 0 && number.size() == 2 && number[1] == QLatin1Char(' ') &&
        number[0] >= QLatin1Char('1') && number[0] <= QLatin1Char('9'))
        number = QStringLiteral("0") + number[0];
    return number;
}

struct PollReading {
    // Set when an announcement named a host that passes the tests.
    std::optional<QString> host;
    // Every number text the calls yield, in line and marker order, repeats
    // included: the registry decides which ones are new.
    QStringList numbers;
};

// Host detection over the lines of `text` up to the first empty one: the
// speaker of each announcement that passes the tests becomes the host in
// turn. `ran` tells whether the line loop ran at all (the first line was not
// empty), which is when the text is also cut to the last game.
inline std::optional<QString> ReadHost(const QString& text, const QStringList& bPool, Tokenizer& tokens,
                                       bool* ran = nullptr) {
    std::optional<QString> host;
    QString line = tokens.next(text);
    if (ran) *ran = !line.isEmpty();
    while (!line.isEmpty()) {
        line = StripEspPrefix(line);
        const qsizetype p = line.indexOf(kAnnouncementAfterSpeaker);
        if (p >= 0) {
            const QString name = line.left(p);
            if (name != QStringLiteral("<system>") && !ListContains(name, bPool)) host = name;
        }
        line = tokens.next(QString());
    }
    return host;
}

// One poll: host detection, then call parsing on what host detection leaves
// of the text. An empty text for the parser continues the tokenizer where
// host detection stopped.
inline PollReading ReadPoll(const QString& text, const QStringList& bPool, Tokenizer& tokens) {
    PollReading reading;
    bool ran = false;
    reading.host = ReadHost(text, bPool, tokens, &ran);
    const QString forParser = ran ? TrimToLastGame(text) : text;
    QString line = tokens.next(forParser);
    while (!line.isEmpty()) {
        line = StripEspPrefix(line);
        for (int column = 0; column < 5; ++column) {
            if (const std::optional<QString> number = CallOf(line, column)) reading.numbers.append(*number);
        }
        line = tokens.next(QString());
    }
    return reading;
}

}  // namespace reference
