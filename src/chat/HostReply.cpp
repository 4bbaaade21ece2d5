#include "chat/HostReply.h"

#include "chat/TextRules.h"
#include "textio/Windows1252.h"

HostReplyWait::HostReplyWait(const QString& host, const ChatText& sentAfter, TextProbe& probe)
    : host_(host), probe_(probe) {
    // A name typed with a character the chat cannot carry is nobody's in it.
    const QByteArray name = windows1252::encode(host);
    if (!host.isEmpty() && windows1252::decode(name) == host) {
        const QByteArray separator = WireBytes(wire::kSpeakerSeparator).toByteArray();
        toHost_ = WireBytes(wire::kPrivateToPrefix).toByteArray() + name + separator;
        fromHost_ = WireBytes(wire::kPrivateFromPrefix).toByteArray() + name + separator;
    }
    restartAt(sentAfter.lineage, sentAfter.bytes.size());
    seenSize_ = sentAfter.bytes.size();
}

// Reading starts at `offset`; a line that was already under way there is
// not ours, so only the lines after its end are told.
void HostReplyWait::restartAt(quint64 lineage, qsizetype offset) {
    lineage_ = lineage;
    seenSize_ = -1;
    lineStart_ = offset;
    lineRead_ = offset > 0;
    searchFrom_ = offset;
    ours_ = -1;
    answerAt_ = -1;
}

HostReplyWait::Outcome HostReplyWait::update(const ChatText& chat) {
    if (toHost_.isEmpty()) return Outcome::Waiting;
    const QByteArrayView text = chat.bytes;
    if (chat.lineage != lineage_ || text.size() < seenSize_) restartAt(chat.lineage, 0);
    if (text.size() == seenSize_) return Outcome::Waiting;
    seenSize_ = text.size();
    // Read to the end: a later line of ours in the same text wants a later answer.
    for (;;) {
        if (!lineRead_) readLineStart(text);
        const qsizetype lineBreak = probe_.find(text, '\n', searchFrom_);
        if (lineBreak < 0) break;
        lineStart_ = searchFrom_ = lineBreak + 1;
        lineRead_ = false;
    }
    searchFrom_ = text.size();
    if (answerAt_ >= 0) {
        takeAnswer(text, answerAt_ + fromHost_.size());
        return Outcome::Answered;
    }
    return ours_ < 0 && oursSeen_ ? Outcome::OurLineGone : Outcome::Waiting;
}

// Tells what the line at lineStart_ is by its first bytes. A last line too
// short to tell is told again when it grows.
void HostReplyWait::readLineStart(QByteArrayView text) {
    bool pending = false;
    if (startsWith(text, toHost_, pending)) {
        ours_ = lineStart_;
        oursSeen_ = true;
        answerAt_ = -1;
    } else if (ours_ >= 0 && answerAt_ < 0 && startsWith(text, fromHost_, pending)) {
        answerAt_ = lineStart_;
    }
    lineRead_ = !pending;
}

// Whether the line at lineStart_ starts with `prefix`; `pending` is set when
// the text ends inside a start that may still become it.
bool HostReplyWait::startsWith(QByteArrayView text, const QByteArray& prefix, bool& pending) const {
    const qsizetype rest = text.size() - lineStart_;
    if (rest >= prefix.size()) return probe_.holds(text, lineStart_, prefix);
    pending = pending || probe_.holds(text, lineStart_, QByteArrayView(prefix).first(rest));
    return false;
}

void HostReplyWait::takeAnswer(QByteArrayView text, qsizetype from) {
    qsizetype end = probe_.find(text, '\n', from);
    if (end < 0) end = text.size();
    answer_ = windows1252::decode(text.sliced(from, end - from)).trimmed();
}
