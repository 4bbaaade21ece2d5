#pragma once
// What host detection and call parsing take from one chat text, worked out in
// one pass over its lines: the speakers of the new-game announcements, the
// called number texts, and where the line loop stops (at the first empty
// line). Every poll reads the whole text since the last announcement again,
// and between two polls the chat is mostly unchanged, so the session keeps the
// digests of the texts it saw last and works one out again only when its text
// changed. Replaying a digest gives exactly what reading the lines gives.

#include "chat/ChatText.h"
#include "chat/TextRules.h"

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
TranscriptDigest ContinueDigest(TranscriptDigest earlier, QByteArrayView text);

// The digests of the chat a poll read last, kept by the text's lineage and
// size (see ChatText): the same text is not read again, and a text that only
// grew is read on from where its digest stopped. No text is held, so a chat
// that grows is never held twice.
class TranscriptDigestCache {
public:
    const TranscriptDigest& digestOf(const ChatText& text, qsizetype start);
    // LastGameStart of `text`, read on from the text seen last.
    qsizetype lastGameStart(const ChatText& text);
    // Which of `announcers` host detection takes (or -1), remembered for the
    // announcers and B pool seen last: the look-up lower-cases each name, and
    // a name may be as long as a chat line, so an unchanged chat is not
    // looked up again on every poll.
    qsizetype chosenAnnouncer(const QStringList& announcers, const QStringList& bPool,
                              const std::function<qsizetype()>& choose);

private:
    // A poll digests the chat twice (from its start, then from where the
    // last game starts in it), so two entries keep both between polls.
    struct DigestEntry {
        quint64 lineage = 0;
        qsizetype size = -1;
        qsizetype start = -1;
        TranscriptDigest digest;
    };
    struct GameStartEntry {
        quint64 lineage = 0;
        qsizetype size = -1;
        GameStartProgress progress;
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
    static bool sameList(const QStringList& a, const QStringList& b);

    std::array<DigestEntry, 2> digests_;
    GameStartEntry gameStart_;
    int nextDigest_ = 0;
    AnnouncerChoice choice_;
};
