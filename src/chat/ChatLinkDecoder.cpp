#include "chat/ChatLinkDecoder.h"

#include "textio/Windows1252.h"

namespace {

// Each Windows-1252 byte decodes to exactly one character, so the cut can be
// measured in bytes before anything is decoded.
qsizetype keptLength(QByteArrayView text) {
    qsizetype length = text.size();
    // A NUL at 1-based position n > 5 keeps the first n - 5 characters.
    if (const qsizetype nul = text.indexOf('\0'); nul >= 5) length = nul - 4;
    while (length >= 2 && text[length - 2] == '\r' && text[length - 1] == '\n') length -= 2;
    return length;
}

bool startsWith(QByteArrayView text, QByteArrayView prefix) {
    return text.size() >= prefix.size() && text.first(prefix.size()) == prefix;
}

}  // namespace

QString ChatLinkDecoder::transcriptFor(QByteArrayView delivered) {
    const qsizetype known = lastBytes_.size();
    const bool extendsLast = startsWith(delivered, lastBytes_);
    if (extendsLast && delivered.size() == known) return lastTranscript_;

    const qsizetype kept = keptLength(delivered);
    if (extendsLast && kept >= lastKept_) {
        lastTranscript_.append(windows1252::decode(delivered.sliced(lastKept_, kept - lastKept_)));
        lastBytes_.append(delivered.sliced(known));
    } else {
        lastTranscript_ = windows1252::decode(delivered.first(kept));
        lastBytes_ = delivered.toByteArray();
    }
    lastKept_ = kept;
    return lastTranscript_;
}
