#pragma once
// The chat as the chat pane shows it: the last lines of the chat text, each
// read once (see ChatLine) and stamped with the time it was first seen.
//
// The pane follows a chat that may carry a thousand lines a second and hold
// a hundred thousand lines of history, so each look reads only the bytes the
// text gained since the last one (ChatText's lineage tells when it only
// grew), and a first look or a fresh start reads only the last MaxLines
// lines, from the end. When the room cuts the front of its text, the lines
// already taken are found again by their last few lines and kept; a text in
// which they are not found starts the lines afresh.

#include "chat/ChatLine.h"
#include "chat/ChatText.h"

#include <QByteArray>

#include <deque>

class ChatLines {
public:
    // Enough to scroll back through a whole game with lively chatter, and
    // small enough (well under a megabyte) that a pane left open all night
    // stays small; the room keeps its own history by games.
    static constexpr qsizetype MaxLines = 5000;

    // What a look changed, for a view that mirrors the lines.
    struct Update {
        bool restarted = false;    // every line was replaced
        bool lastRevised = false;  // the last line before the new ones grew
        qsizetype added = 0;       // lines appended at the end
        bool changed() const { return restarted || lastRevised || added > 0; }
    };

    // True when `text` holds nothing the lines have not taken.
    bool hasTaken(const ChatText& text) const;
    Update take(const ChatText& text, const ChatPeople& people, qint64 nowMs);

    const std::deque<ChatLine>& lines() const { return lines_; }

private:
    qsizetype continueFrom(QByteArrayView bytes, Update& update);
    bool findTakenLines(QByteArrayView bytes);
    qsizetype restart(Update& update);
    void readLines(QByteArrayView bytes, qsizetype from, const ChatPeople& people, qint64 nowMs,
                   Update& update);
    void keepAnchor(QByteArrayView bytes);

    std::deque<ChatLine> lines_;
    quint64 lineage_ = 0;
    qsizetype takenSize_ = 0;  // bytes of the text taken so far
    // Where the last line of that text starts, and whether it gave a line
    // (an empty line gives none).
    qsizetype lastLineStart_ = 0;
    bool lastLineShown_ = false;
    // The last few lines taken, as their bytes, to find them again in a text
    // of a new lineage; where the last of them starts within.
    QByteArray anchor_;
    qsizetype anchorLastLine_ = 0;
};
