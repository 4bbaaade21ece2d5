#include "chat/ChatLinkDecoder.h"

namespace {

qsizetype keptLength(QByteArrayView text) {
    qsizetype length = text.size();
    // A NUL at 1-based position n > 5 keeps the first n - 5 characters.
    if (const qsizetype nul = text.indexOf('\0'); nul >= 5) length = nul - 4;
    while (length >= 2 && text[length - 2] == '\r' && text[length - 1] == '\n') length -= 2;
    return length;
}

}  // namespace

bool ChatLinkDecoder::extendsLast(QByteArrayView delivered) const {
    const qsizetype kept = lastTranscript_.size();
    if (delivered.size() < kept + lastCut_.size()) return false;
    return delivered.sliced(kept, lastCut_.size()) == lastCut_ && delivered.first(kept) == lastTranscript_;
}

QByteArray ChatLinkDecoder::transcriptFor(QByteArrayView delivered) {
    const qsizetype lastKept = lastTranscript_.size();
    const bool extends = extendsLast(delivered);
    if (extends && delivered.size() == lastKept + lastCut_.size()) return lastTranscript_;

    const qsizetype kept = keptLength(delivered);
    if (extends && kept >= lastKept) {
        lastTranscript_.append(delivered.sliced(lastKept, kept - lastKept));
    } else {
        // Let go of the old text before the new one is made, not after.
        lastTranscript_ = QByteArray();
        lastTranscript_ = delivered.first(kept).toByteArray();
    }
    lastCut_ = delivered.sliced(kept).toByteArray();
    return lastTranscript_;
}
