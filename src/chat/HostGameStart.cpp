#include "chat/HostGameStart.h"

#include "chat/TextRules.h"
#include "textio/Windows1252.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kAfterSpeaker = ": ";
// Cutting after an announcement drops its CR LF and the first character of
// the next line with it, as the cut after the last announcement does.
constexpr qsizetype kCutAfterBreak = 3;

qsizetype lineStartBefore(QByteArrayView text, qsizetype at) {
    const qsizetype lineBreak = text.first(at).lastIndexOf(kLineBreak);
    return lineBreak < 0 ? 0 : lineBreak + kLineBreak.size();
}

qsizetype cutAfter(QByteArrayView text, qsizetype announcementAt) {
    const qsizetype lineBreak = text.indexOf(kLineBreak, announcementAt + kNewGameAnnouncement.size());
    if (lineBreak < 0) return text.size();
    return std::min(lineBreak + kCutAfterBreak, text.size());
}

}  // namespace

// The line holds the host's name, ": " and the announcement, behind the
// private-line prefix if any: exactly what host detection reads as the host
// announcing.
bool HostGameStarts::isHostsAnnouncement(QByteArrayView text, qsizetype at) const {
    const qsizetype lineStart = lineStartBefore(text, at);
    const QByteArrayView line = StripEspPrefix(text.sliced(lineStart));
    const qsizetype speakerEnd = line.size() - (text.size() - at) - kAfterSpeaker.size();
    if (speakerEnd != hostBytes_.size()) return false;
    return line.startsWith(hostBytes_) && line.sliced(speakerEnd).startsWith(kAfterSpeaker);
}

qsizetype HostGameStarts::lastAnnouncementIn(QByteArrayView text, qsizetype from) const {
    qsizetype last = -1;
    for (qsizetype at = text.indexOf(kNewGameAnnouncement, from); at >= 0;
         at = text.indexOf(kNewGameAnnouncement, at + 1)) {
        if (isHostsAnnouncement(text, at)) last = at;
    }
    return last;
}

// From the end back: announcements by others after the host's last one are
// passed over, and the search ends at the host's.
qsizetype HostGameStarts::lastAnnouncementFromEnd(QByteArrayView view) const {
    for (qsizetype at = view.lastIndexOf(kNewGameAnnouncement); at >= 0;
         at = at > 0 ? view.lastIndexOf(kNewGameAnnouncement, at - 1) : -1) {
        if (isHostsAnnouncement(view, at)) return at;
    }
    return -1;
}

qsizetype HostGameStarts::startIn(const ChatText& chat, const QString& host) {
    const QByteArrayView text = chat.bytes;
    const bool sameHost = made_ && host == host_;
    if (!sameHost) {
        host_ = host;
        hostBytes_ = windows1252::encode(host);
        if (windows1252::decode(hostBytes_) != host) hostBytes_.clear();
    }
    const bool sameLineage = sameHost && chat.lineage == lineage_ && text.size() >= size_;
    // The same chat, unchanged since the last poll: the same answer.
    if (sameLineage && text.size() == size_)
        return announcementAt_ < 0 ? -1 : cutAfter(text, announcementAt_);
    if (hostBytes_.isEmpty()) {
        announcementAt_ = -1;
    } else if (sameLineage) {
        // Only an announcement that reaches past the old end is new.
        const qsizetype from = std::max<qsizetype>(0, size_ - kNewGameAnnouncement.size() + 1);
        if (const qsizetype found = lastAnnouncementIn(text, from); found >= 0) announcementAt_ = found;
    } else {
        announcementAt_ = lastAnnouncementFromEnd(text);
    }
    lineage_ = chat.lineage;
    size_ = text.size();
    made_ = true;
    return announcementAt_ < 0 ? -1 : cutAfter(text, announcementAt_);
}

qsizetype HostGameStarts::announcementEnd() const {
    return announcementAt_ < 0 ? -1 : announcementAt_ + kNewGameAnnouncement.size();
}
