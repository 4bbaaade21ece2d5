#include "chat/ChatLinkDecoder.h"

namespace {

// A NUL at 0-based index n >= 5 keeps the first n - 4 characters.
constexpr qsizetype kFirstCuttingNul = 5;
constexpr qsizetype kDroppedBeforeNul = 4;

}  // namespace

bool ChatLinkDecoder::extendsLast(QByteArrayView delivered) const {
    const qsizetype kept = transcript_.size();
    if (delivered.size() < kept + cut_.size()) return false;
    return delivered.sliced(kept, cut_.size()) == cut_ && delivered.first(kept) == transcript_;
}

const QByteArray& ChatLinkDecoder::transcriptFor(QByteArrayView delivered) {
    if (extendsLast(delivered)) return transcriptAfter(delivered.sliced(deliveredSize()));
    startAfresh();
    return transcriptAfter(delivered);
}

// Let go of the old text before the new one is made, not after.
void ChatLinkDecoder::startAfresh() {
    transcript_ = QByteArray();
    cut_ = QByteArray();
    firstNul_ = -1;
    lineage_ = ChatText::newLineage();
}

const QByteArray& ChatLinkDecoder::transcriptAfter(QByteArrayView more) {
    if (more.isEmpty()) return transcript_;
    // Past a cutting NUL nothing more reaches the transcript.
    if (firstNul_ >= kFirstCuttingNul) {
        cut_.append(more);
        return transcript_;
    }
    // Everything after the transcript: the held-back CR LF pairs and the new bytes.
    QByteArray after = cut_;
    after.append(more);
    const qsizetype base = transcript_.size();
    if (firstNul_ < 0) {
        const qsizetype nul = more.indexOf('\0');
        if (nul >= 0) firstNul_ = base + cut_.size() + nul;
    }
    const qsizetype kept = keptLength(after);
    if (kept >= base) {
        transcript_.append(QByteArrayView(after).first(kept - base));
        cut_ = after.sliced(kept - base);
    } else {
        // The end shrank into the old transcript (a CR completed by its LF,
        // a NUL right after the old end): the text no longer only grew.
        cut_ = transcript_.sliced(kept).append(after);
        transcript_.truncate(kept);
        lineage_ = ChatText::newLineage();
    }
    return transcript_;
}

// The transcript's length once `after` follows the present transcript.
qsizetype ChatLinkDecoder::keptLength(QByteArrayView after) const {
    const qsizetype base = transcript_.size();
    qsizetype length = base + after.size();
    if (firstNul_ >= kFirstCuttingNul) length = firstNul_ - kDroppedBeforeNul;
    const auto at = [&](qsizetype i) { return i < base ? transcript_[i] : after[i - base]; };
    while (length >= 2 && at(length - 2) == '\r' && at(length - 1) == '\n') length -= 2;
    return length;
}
