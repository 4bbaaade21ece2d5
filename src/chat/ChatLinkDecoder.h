#pragma once
// Turns the bytes the chat library delivers to OnDapiText into the chat
// link's Transcript: cut before a NUL that stands past the fifth character
// (with the four characters before it), trailing CR LF pairs removed, and
// kept as the Windows-1252 bytes they are.
//
// Polls fetch the same growing text over and over, so the transcript is one
// buffer that grows in place (geometrically, never copied for a new line):
// a whole text that only added to the last one costs one comparison and the
// new bytes, and a library that can hand over only the bytes after the ones
// it delivered before saves the comparison too. Every other text starts a
// new lineage (see ChatText).

#include "chat/ChatText.h"

#include <QByteArray>
#include <QByteArrayView>

class ChatLinkDecoder {
public:
    // A whole delivered text; returns the transcript.
    const QByteArray& transcriptFor(QByteArrayView delivered);
    // The bytes delivered after everything delivered so far; returns the
    // transcript.
    const QByteArray& transcriptAfter(QByteArrayView more);

    const QByteArray& transcript() const { return transcript_; }
    ChatText text() const { return {transcript_, lineage_}; }
    // How many bytes the deliveries so far make up, cut ones included.
    qsizetype deliveredSize() const { return transcript_.size() + cut_.size(); }

private:
    bool extendsLast(QByteArrayView delivered) const;
    void startAfresh();
    qsizetype keptLength(QByteArrayView after) const;

    QByteArray transcript_;
    // The delivered bytes after the transcript: the trailing CR LF pairs, or
    // everything from the four characters before a cutting NUL on.
    QByteArray cut_;
    // Where the first NUL of the delivered text stands, or -1.
    qsizetype firstNul_ = -1;
    quint64 lineage_ = ChatText::newLineage();
};
