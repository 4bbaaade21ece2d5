#include "host/TranscriptReader.h"

#include "chat/TextRules.h"
#include "textio/Windows1252.h"

#include <algorithm>

namespace {

// Where the line holding position `at` starts.
qsizetype lineStart(QByteArrayView text, qsizetype at) {
    const qsizetype lineBreak = text.first(at).lastIndexOf(kLineBreak);
    return lineBreak < 0 ? 0 : lineBreak + kLineBreak.size();
}

QStringList nonEmptyLines(QByteArrayView text) {
    QStringList lines;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype lineBreak = text.indexOf(kLineBreak, from);
        if (lineBreak < 0) lineBreak = text.size();
        if (lineBreak > from) lines.append(windows1252::decode(text.sliced(from, lineBreak - from)));
        from = lineBreak + kLineBreak.size();
    }
    return lines;
}

}  // namespace

QStringList TranscriptReader::newLines(QByteArrayView text) {
    const qsizetype from = started_ ? resumeAt(text) : text.size();
    started_ = true;
    readEnd_ = text.size();
    anchor_ = text.last(std::min(kAnchorLength, text.size())).toByteArray();
    const qsizetype firstBreak = anchor_.indexOf(kLineBreak);
    anchorLineStart_ = anchor_.size() == text.size() || firstBreak < 0 ? 0 : firstBreak + kLineBreak.size();
    return nonEmptyLines(text.sliced(from));
}

// Unread text starts at a line: when the text goes on from the middle of the
// line read last, that line was read before it was whole.
qsizetype TranscriptReader::resumeAt(QByteArrayView text) const {
    if (anchor_.isEmpty()) return 0;
    const qsizetype end = anchorEnd(text);
    if (end == text.size() || text.sliced(end).startsWith(kLineBreak)) return end;
    return lineStart(text, end);
}

qsizetype TranscriptReader::anchorEnd(QByteArrayView text) const {
    if (text.size() >= readEnd_ && text.sliced(readEnd_ - anchor_.size()).startsWith(anchor_))
        return readEnd_;
    // Lines were cut at the front, so the anchor now ends earlier.
    const qsizetype lastStart = std::min(readEnd_, text.size()) - anchor_.size();
    const qsizetype at = lastStart < 0 ? -1 : text.lastIndexOf(anchor_, lastStart);
    return at < 0 ? anchorTailAtFront(text) : at + anchor_.size();
}

// The cut reached into the anchor: the text begins with the anchor's last
// lines, as many as are left. When none are, everything there is came after.
qsizetype TranscriptReader::anchorTailAtFront(QByteArrayView text) const {
    const QByteArrayView anchor(anchor_);
    for (qsizetype from = anchorLineStart_; from < anchor.size();) {
        if (text.startsWith(anchor.sliced(from))) return anchor.size() - from;
        const qsizetype lineBreak = anchor.indexOf(kLineBreak, from);
        if (lineBreak < 0) break;
        from = lineBreak + kLineBreak.size();
    }
    return 0;
}
