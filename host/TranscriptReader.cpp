#include "host/TranscriptReader.h"

#include "chat/TextRules.h"

#include <algorithm>

namespace {

// Where the line holding position `at` starts.
qsizetype lineStart(QStringView text, qsizetype at) {
    const qsizetype lineBreak = text.first(at).lastIndexOf(kLineBreak);
    return lineBreak < 0 ? 0 : lineBreak + kLineBreak.size();
}

QStringList nonEmptyLines(QStringView text) {
    QStringList lines;
    for (const QStringView line : text.tokenize(kLineBreak, Qt::SkipEmptyParts))
        lines.append(line.toString());
    return lines;
}

}  // namespace

QStringList TranscriptReader::newLines(const QString& text) {
    const qsizetype from = started_ ? resumeAt(text) : text.size();
    started_ = true;
    readEnd_ = text.size();
    anchor_ = text.right(kAnchorLength);
    const qsizetype firstBreak = anchor_.indexOf(kLineBreak);
    anchorLineStart_ = anchor_.size() == text.size() || firstBreak < 0 ? 0 : firstBreak + kLineBreak.size();
    return nonEmptyLines(QStringView(text).sliced(from));
}

// Unread text starts at a line: when the text goes on from the middle of the
// line read last, that line was read before it was whole.
qsizetype TranscriptReader::resumeAt(const QString& text) const {
    if (anchor_.isEmpty()) return 0;
    const qsizetype end = anchorEnd(text);
    const QStringView view(text);
    if (end == text.size() || view.sliced(end).startsWith(kLineBreak)) return end;
    return lineStart(view, end);
}

qsizetype TranscriptReader::anchorEnd(const QString& text) const {
    const QStringView view(text);
    if (text.size() >= readEnd_ && view.sliced(readEnd_ - anchor_.size()).startsWith(anchor_))
        return readEnd_;
    // Lines were cut at the front, so the anchor now ends earlier.
    const qsizetype lastStart = std::min(readEnd_, text.size()) - anchor_.size();
    const qsizetype at = lastStart < 0 ? -1 : text.lastIndexOf(anchor_, lastStart);
    return at < 0 ? anchorTailAtFront(text) : at + anchor_.size();
}

// The cut reached into the anchor: the text begins with the anchor's last
// lines, as many as are left. When none are, everything there is came after.
qsizetype TranscriptReader::anchorTailAtFront(const QString& text) const {
    const QStringView anchor(anchor_);
    for (qsizetype from = anchorLineStart_; from < anchor.size();) {
        if (text.startsWith(anchor.sliced(from))) return anchor.size() - from;
        const qsizetype lineBreak = anchor.indexOf(kLineBreak, from);
        if (lineBreak < 0) break;
        from = lineBreak + kLineBreak.size();
    }
    return 0;
}
