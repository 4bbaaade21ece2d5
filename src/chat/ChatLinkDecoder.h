#pragma once
// Turns the bytes the chat library delivers to OnDapiText into the chat
// link's Transcript: decoded from Windows-1252, cut before a NUL that stands
// past the fifth character (with the four characters before it), trailing
// CR LF pairs removed. Polls fetch the same growing text over and over, so
// the last result is kept: an unchanged text costs one comparison, a text
// that grew at its end costs decoding the new tail.
//
// A chat may be megabytes long, so no copy of the delivered bytes is kept:
// every byte decodes to one character and back, so the last transcript
// stands for the bytes it was decoded from, and only the few bytes the cut
// left out are kept beside it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class ChatLinkDecoder {
public:
    QString transcriptFor(QByteArrayView delivered);

private:
    bool extendsLast(QByteArrayView delivered) const;

    // The last delivered text is lastTranscript_'s bytes followed by lastCut_.
    QString lastTranscript_;
    QByteArray lastCut_;
};
