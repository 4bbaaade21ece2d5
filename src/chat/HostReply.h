#pragma once
// Waiting for the host's private answer to what we last sent it: in the chat
// our own message shows as "ESP to <host>: ..." and the host's as "ESP from
// <host>: ...". The answer is the first such line from the host after our
// last one.
//
// The wait remembers how far it has read, so each poll reads only the bytes
// added since the last one; when the room cut its front or replaced its text
// (a new lineage) it reads the new text once from its start. Once our line
// has been seen and a new text no longer holds it, the wait ends: the answer
// can no longer be told from the host's other lines.

#include "chat/ChatText.h"
#include "chat/TextProbe.h"

#include <QByteArray>
#include <QString>

class HostReplyWait {
public:
    enum class Outcome {
        Waiting,     // no answer yet; look again after the next fetch
        Answered,    // answer() holds the host's answer
        OurLineGone  // our message has left the chat before an answer was seen
    };

    // Starts waiting for the answer of `host` to a message sent while the
    // chat read `sentAfter`: our line shows after its end. Every look at the
    // chat goes through `probe`, which must outlive the wait.
    HostReplyWait(const QString& host, const ChatText& sentAfter, TextProbe& probe = TextProbe::plain());

    // Reads what the chat gained since the last call.
    Outcome update(const ChatText& chat);
    // The host's answer, decoded and trimmed, once update() said Answered.
    const QString& answer() const { return answer_; }
    // The host the message went to.
    const QString& host() const { return host_; }

private:
    void restartAt(quint64 lineage, qsizetype offset);
    void readLineStart(QByteArrayView text);
    bool startsWith(QByteArrayView text, const QByteArray& prefix, bool& pending) const;
    void takeAnswer(QByteArrayView text, qsizetype from);

    QString host_;
    TextProbe& probe_;
    // Empty when the host's name cannot stand in the chat: nobody's lines
    // are then the host's, and the wait reads nothing.
    QByteArray toHost_;
    QByteArray fromHost_;

    quint64 lineage_ = 0;
    qsizetype seenSize_ = -1;     // the size read up to in this lineage
    qsizetype lineStart_ = 0;     // the line being read; all before it is done
    bool lineRead_ = false;       // whether that line's start has been told
    qsizetype searchFrom_ = 0;    // where the next line break is looked for
    qsizetype ours_ = -1;         // our last line in this lineage, or -1
    qsizetype answerAt_ = -1;     // the host's first line after it, or -1
    bool oursSeen_ = false;       // our line has been in the chat at some time
    QString answer_;
};
