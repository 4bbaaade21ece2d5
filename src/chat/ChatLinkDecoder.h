#pragma once
// Turns the bytes the chat library delivers to OnDapiText into the chat
// link's Transcript: cut before a NUL that stands past the fifth character
// (with the four characters before it), trailing CR LF pairs removed, and
// kept as the Windows-1252 bytes they are. Polls fetch the same growing text
// over and over, so the last result is kept: an unchanged text costs one
// comparison, a text that grew at its end costs copying the new tail.

#include <QByteArray>
#include <QByteArrayView>

class ChatLinkDecoder {
public:
    QByteArray transcriptFor(QByteArrayView delivered);

private:
    bool extendsLast(QByteArrayView delivered) const;

    // The last delivered text is lastTranscript_ followed by lastCut_, the
    // few bytes the cut left out.
    QByteArray lastTranscript_;
    QByteArray lastCut_;
};
