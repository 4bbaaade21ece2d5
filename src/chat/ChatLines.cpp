#include "chat/ChatLines.h"

#include "chat/TextRules.h"

namespace {

// How many of the last lines taken find them again in a text of a new
// lineage: one line ("Host:  B - 7 ") may well be said again, three in a row
// hardly.
constexpr qsizetype kAnchorLines = 3;

struct TailStart {
    qsizetype start = 0;
    bool capped = false;  // more than the lines asked for follow `floor`
};

// Where the last `count` lines of the bytes from `floor` on start, read
// backwards from the end so a long text costs only those lines.
TailStart startOfLastLines(QByteArrayView bytes, qsizetype count, qsizetype floor) {
    qsizetype breaks = 0;
    for (qsizetype end = bytes.size(); end >= floor + 2;) {
        const qsizetype lineBreak = bytes.first(end).lastIndexOf(kLineBreak);
        if (lineBreak < floor) break;
        if (++breaks == count) return {lineBreak + kLineBreak.size(), true};
        end = lineBreak;
    }
    return {floor, false};
}

}  // namespace

bool ChatLines::hasTaken(const ChatText& text) const {
    return text.lineage == lineage_ && text.bytes.size() == takenSize_;
}

ChatLines::Update ChatLines::take(const ChatText& text, const ChatPeople& people, qint64 nowMs) {
    Update update;
    if (hasTaken(text)) return update;
    const QByteArrayView bytes = text.bytes;
    qsizetype from = 0;
    if (text.lineage == lineage_ && bytes.size() > takenSize_)
        from = continueFrom(bytes, update);
    else if (findTakenLines(bytes))
        from = bytes.size() == takenSize_ ? -1 : continueFrom(bytes, update);
    else
        from = restart(update);
    if (from >= 0) readLines(bytes, from, people, nowMs, update);
    lineage_ = text.lineage;
    takenSize_ = bytes.size();
    keepAnchor(bytes);
    return update;
}

// The text grew at its end: a line break starts new lines, anything else
// continues the last line, which is read again whole.
qsizetype ChatLines::continueFrom(QByteArrayView bytes, Update& update) {
    if (bytes.sliced(takenSize_).startsWith(kLineBreak)) return takenSize_ + kLineBreak.size();
    if (lastLineShown_) {
        lines_.pop_back();
        update.lastRevised = true;
    }
    return lastLineStart_;
}

// The last lines taken, standing as whole lines in `bytes`: the room cut
// the front of its text, and what follows them is new.
bool ChatLines::findTakenLines(QByteArrayView bytes) {
    if (anchor_.isEmpty()) return false;
    const auto wholeLines = [&](qsizetype at) {
        const qsizetype end = at + anchor_.size();
        return (at == 0 || bytes.sliced(0, at).endsWith(kLineBreak)) &&
               (end == bytes.size() || bytes.sliced(end).startsWith(kLineBreak));
    };
    for (qsizetype at = bytes.lastIndexOf(anchor_); at >= 0;
         at = at > 0 ? bytes.lastIndexOf(anchor_, at - 1) : -1) {
        if (!wholeLines(at)) continue;
        takenSize_ = at + anchor_.size();
        lastLineStart_ = at + anchorLastLine_;
        return true;
    }
    return false;
}

qsizetype ChatLines::restart(Update& update) {
    lines_.clear();
    update.restarted = true;
    return 0;
}

// More new lines than are kept replace every line, and only the kept ones
// are read.
void ChatLines::readLines(QByteArrayView bytes, qsizetype from, const ChatPeople& people,
                          qint64 nowMs, Update& update) {
    const TailStart tail = startOfLastLines(bytes, MaxLines, from);
    if (tail.capped) {
        lines_.clear();
        update = Update{true, false, 0};
        from = tail.start;
    }
    for (qsizetype start = from;;) {
        const qsizetype lineBreak = bytes.indexOf(kLineBreak, start);
        const qsizetype end = lineBreak < 0 ? bytes.size() : lineBreak;
        const QByteArrayView line = bytes.sliced(start, end - start);
        lastLineStart_ = start;
        lastLineShown_ = !line.isEmpty();
        if (lastLineShown_) {
            ChatLine read = ReadChatLine(line, people);
            read.seenAtMs = nowMs;
            lines_.push_back(std::move(read));
            ++update.added;
        }
        if (lineBreak < 0) break;
        start = lineBreak + kLineBreak.size();
    }
    while (qsizetype(lines_.size()) > MaxLines) lines_.pop_front();
}

void ChatLines::keepAnchor(QByteArrayView bytes) {
    const qsizetype start = startOfLastLines(bytes, kAnchorLines, 0).start;
    anchor_ = bytes.sliced(start).toByteArray();
    anchorLastLine_ = lastLineStart_ - start;
}
