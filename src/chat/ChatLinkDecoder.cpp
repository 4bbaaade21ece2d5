#include "chat/ChatLinkDecoder.h"

#include "textio/Windows1252.h"

#include <algorithm>
#include <array>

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

// The character each byte decodes to.
const std::array<char16_t, 256>& decodedBytes() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char, 256> bytes;
        for (int b = 0; b < 256; ++b) bytes[b] = char(b);
        const QString text = windows1252::decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        std::array<char16_t, 256> decoded;
        for (int b = 0; b < 256; ++b) decoded[b] = text[b].unicode();
        return decoded;
    }();
    return table;
}

// Whether `bytes` decode to `text`, compared in place: the chat link keeps
// the decoded text only, not a second copy of the bytes. Most bytes decode to
// the character of the same number, so a block is first compared as numbers
// (a loop the compiler turns into vector code) and only a block that differs
// is looked at byte by byte.
bool decodesTo(QByteArrayView bytes, QStringView text) {
    if (bytes.size() != text.size()) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const char16_t* t = text.utf16();
    constexpr qsizetype kBlock = 256;
    for (qsizetype start = 0; start < bytes.size(); start += kBlock) {
        const qsizetype end = std::min(start + kBlock, bytes.size());
        char16_t differs = 0;
        for (qsizetype i = start; i < end; ++i) differs |= char16_t(b[i] ^ t[i]);
        if (differs == 0) continue;
        for (qsizetype i = start; i < end; ++i) {
            if (decodedBytes()[b[i]] != t[i]) return false;
        }
    }
    return true;
}

}  // namespace

bool ChatLinkDecoder::beginsWithLast(QByteArrayView delivered) const {
    if (delivered.size() < lastKept_ + lastTail_.size()) return false;
    return delivered.sliced(lastKept_, lastTail_.size()) == lastTail_ &&
           decodesTo(delivered.first(lastKept_), lastTranscript_);
}

QString ChatLinkDecoder::transcriptFor(QByteArrayView delivered) {
    const qsizetype known = lastKept_ + lastTail_.size();
    const bool extendsLast = beginsWithLast(delivered);
    if (extendsLast && delivered.size() == known) return lastTranscript_;

    const qsizetype kept = keptLength(delivered);
    if (extendsLast && kept >= lastKept_)
        lastTranscript_.append(windows1252::decode(delivered.sliced(lastKept_, kept - lastKept_)));
    else
        lastTranscript_ = windows1252::decode(delivered.first(kept));
    lastKept_ = kept;
    lastTail_ = delivered.sliced(kept).toByteArray();
    return lastTranscript_;
}
