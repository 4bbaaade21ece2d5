#pragma once
// Turns the bytes the chat library delivers to OnDapiText into the chat
// link's Transcript: decoded from Windows-1252, cut before a NUL that stands
// past the fifth character (with the four characters before it), trailing
// CR LF pairs removed. Polls fetch the same growing text over and over, so
// the last result is kept: an unchanged text costs one comparison, a text
// that grew at its end costs decoding the new tail.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class ChatLinkDecoder {
public:
    QString transcriptFor(QByteArrayView delivered);

private:
    QByteArray lastBytes_;
    // lastTranscript_ is the decoding of the first lastKept_ bytes of lastBytes_.
    qsizetype lastKept_ = 0;
    QString lastTranscript_;
};
