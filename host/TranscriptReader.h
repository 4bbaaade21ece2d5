#pragma once
// Finds the lines the chat text gained since it was last read. The room keeps
// only its last few games, so between two reads the text may lose lines at
// its front as well as gain lines at its end: the reader keeps the last part
// of the text it read (the anchor) and finds where that part now ends. When
// nothing was cut that is one comparison at the old end, and the work is
// otherwise linear in the new text; a cut costs one search. The text is the
// chat's Windows-1252 bytes; the lines come decoded.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class TranscriptReader {
public:
    // Bytes kept from the end of the text read: enough that the same
    // stretch of chat does not come round again.
    static constexpr qsizetype kAnchorLength = 1024;

    // The lines after those read before, empty lines left out. The first text
    // read counts as read: what was said before the host came is not for it.
    // A last line that has grown since (written in two pieces) comes again,
    // whole.
    QStringList newLines(QByteArrayView text);

private:
    qsizetype resumeAt(QByteArrayView text) const;
    qsizetype anchorEnd(QByteArrayView text) const;
    qsizetype anchorTailAtFront(QByteArrayView text) const;

    bool started_ = false;
    qsizetype readEnd_ = 0;
    QByteArray anchor_;
    // Where the first whole line of the anchor starts.
    qsizetype anchorLineStart_ = 0;
};
