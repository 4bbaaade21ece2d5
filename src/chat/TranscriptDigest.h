#pragma once
// What host detection and call parsing take from one chat text, worked out in
// one pass over its lines: the speakers of the new-game announcements, the
// called number texts, and where the line loop stops (at the first empty
// line). Every poll reads the whole text since the last announcement again,
// and between two polls the chat is mostly unchanged, so the session keeps the
// digests of the texts it saw last and works one out again only when its text
// changed. Replaying a digest gives exactly what reading the lines gives.

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct TranscriptDigest {
    // The first line is not empty, so the line loop runs at all.
    bool hasLines = false;
    // Where the tokenizer's remainder starts once the loop has ended.
    qsizetype stopOffset = 0;
    // The speaker of every announcement line, in line order.
    QStringList announcers;
    // The called number texts in line order, each first appearance only:
    // a later repeat (ignoring case) is always found already taken.
    QStringList calls;

    // Where reading began, and where it can go on when the text grows at its
    // end (the line the end of the text cut off, or the empty line that
    // stopped the loop), with how much of the lists came before that line.
    qsizetype start = 0;
    qsizetype resumeOffset = 0;
    qsizetype announcersBeforeResume = 0;
    qsizetype callsBeforeResume = 0;
};

// Reads the lines of the chat bytes `text` from `start` on, as the shared
// tokenizer would.
TranscriptDigest DigestTranscript(QByteArrayView text, qsizetype start);
// The digest of `text`, whose beginning is the text `earlier` was made of.
TranscriptDigest ContinueDigest(const TranscriptDigest& earlier, QByteArrayView text);

class TranscriptDigestCache {
public:
    const TranscriptDigest& digestOf(const QByteArray& text, qsizetype start);
    // LastGameStart of `text`, remembered for the text seen last.
    qsizetype lastGameStart(const QByteArray& text);
    // Lets go of every entry made for a text other than `text`. A chat that
    // grew is a new text, and an entry left for the old one would hold a
    // whole copy of the chat alive.
    void keepOnly(const QByteArray& text);
    // Which of `announcers` host detection takes (or -1), remembered for the
    // announcers and B pool seen last: the look-up lower-cases each name, and
    // a name may be as long as a chat line, so an unchanged chat is not
    // looked up again on every poll.
    qsizetype chosenAnnouncer(const QStringList& announcers, const QStringList& bPool,
                              const std::function<qsizetype()>& choose);

private:
    // A poll digests the chat twice (from its start, then from where the
    // last game starts in it), so two entries keep both between polls. The
    // entries share their texts' buffers rather than copy them, which also
    // keeps each buffer alive: an equal data pointer and size then means the
    // very same text.
    struct DigestEntry {
        QByteArray text;
        qsizetype start = -1;
        TranscriptDigest digest;
    };
    struct GameStartEntry {
        QByteArray text;
        qsizetype start = 0;
    };
    // The lists of the last choice, held so their buffers stay alive: an
    // equal data pointer and size then means the very same lists.
    struct AnnouncerChoice {
        QStringList announcers;
        QStringList bPool;
        qsizetype chosen = -1;
        bool made = false;
    };
    static bool sameText(const QByteArray& a, const QByteArray& b);
    static bool sameList(const QStringList& a, const QStringList& b);
    static bool startsWithText(const QByteArray& text, const QByteArray& beginning);
    const DigestEntry* entryToContinue(const QByteArray& text, qsizetype start) const;

    std::array<DigestEntry, 2> digests_;
    GameStartEntry gameStart_;
    int nextDigest_ = 0;
    AnnouncerChoice choice_;
};
