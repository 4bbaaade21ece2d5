#include "chat/TranscriptDigest.h"

#include "chat/CallText.h"
#include "chat/TextRules.h"
#include "textio/Windows1252.h"

#include <algorithm>

namespace {

// The speaker's colon and one blank before the announcement. Call markers
// have two blanks, so a call line never reads as an announcement.
const QByteArray kAnnouncementAfterSpeaker =
    WireBytes(wire::kSpeakerSeparator).toByteArray() + kNewGameAnnouncement.toByteArray();

// The next line, as GetToken cuts it at CR LF, moving `offset` past it;
// `closed` tells whether a CR LF ended it (otherwise the text did). Looks for
// the CR alone (a fast single-character search) and then checks the LF,
// rather than searching for the two-character text.
QByteArrayView NextLine(QByteArrayView text, qsizetype& offset, bool& closed) {
    const QByteArrayView rest = text.sliced(std::min(offset, text.size()));
    for (qsizetype from = 0;;) {
        const qsizetype cr = rest.indexOf('\r', from);
        if (cr < 0 || cr + 1 >= rest.size()) break;
        if (rest[cr + 1] == '\n') {
            offset += cr + 2;
            closed = true;
            return rest.first(cr);
        }
        from = cr + 1;
    }
    offset = text.size();
    closed = false;
    return rest;
}

class LineReader {
public:
    explicit LineReader(TranscriptDigest& digest) : digest_(digest) {
        for (const QString& number : digest.calls) seen_.insert(number.toLower());
    }

    // Reads lines from `offset` on up to the first empty one (or the end).
    // Notes the first line that the end of the text cut off, or else the
    // empty line that stopped the loop: everything before it stays as it is
    // when the text grows, so the digest can be read on from there.
    void readFrom(QByteArrayView text, qsizetype offset) {
        bool resumeNoted = false;
        for (;;) {
            const qsizetype lineStart = offset;
            const qsizetype announcersBefore = digest_.announcers.size();
            const qsizetype callsBefore = digest_.calls.size();
            bool closed = false;
            const QByteArrayView line = NextLine(text, offset, closed);
            if (lineStart == digest_.start) digest_.hasLines = !line.isEmpty();
            if (!resumeNoted && (!closed || line.isEmpty())) {
                resumeNoted = true;
                digest_.resumeOffset = lineStart;
                digest_.announcersBeforeResume = announcersBefore;
                digest_.callsBeforeResume = callsBefore;
            }
            if (line.isEmpty()) break;
            read(StripEspPrefix(line));
        }
        digest_.stopOffset = offset;
    }

private:
    // One pass over the colons of the line finds the first announcement and
    // the first marker of each column, as a search for each of them would.
    void read(QByteArrayView line) {
        bool announcementFound = false;
        std::array<qsizetype, kColumnCount> markerAt;
        markerAt.fill(-1);
        for (qsizetype colon = line.indexOf(':'); colon >= 0; colon = line.indexOf(':', colon + 1)) {
            const QByteArrayView fromColon = line.sliced(colon);
            // Most colons follow a speaker's name and start neither; the
            // character after the blank tells which one to compare.
            if (fromColon.size() < 3 || fromColon[1] != ' ') continue;
            if (fromColon[2] == '*') {
                if (!announcementFound && fromColon.startsWith(kAnnouncementAfterSpeaker)) {
                    announcementFound = true;
                    digest_.announcers.append(windows1252::decode(line.first(colon)));
                }
                continue;
            }
            const int column = CallMarkerColumn(fromColon);
            if (column >= 0 && markerAt[column] < 0) markerAt[column] = colon;
        }
        for (int column = 0; column < kColumnCount; ++column) {
            if (markerAt[column] >= 0) takeCall(NumberTextAt(line, markerAt[column], column));
        }
    }

    void takeCall(const std::optional<QString>& number) {
        if (!number) return;
        const QString lowered = number->toLower();
        if (seen_.contains(lowered)) return;
        seen_.insert(lowered);
        digest_.calls.append(*number);
    }

    TranscriptDigest& digest_;
    QSet<QString> seen_;
};

}  // namespace

TranscriptDigest DigestTranscript(QByteArrayView text, qsizetype start) {
    TranscriptDigest digest;
    digest.start = start;
    LineReader(digest).readFrom(text, start);
    return digest;
}

TranscriptDigest ContinueDigest(TranscriptDigest earlier, QByteArrayView text) {
    // The line the end of the text cut off may have grown: forget what it
    // gave and read on from its start.
    TranscriptDigest digest = std::move(earlier);
    digest.announcers.resize(digest.announcersBeforeResume);
    digest.calls.resize(digest.callsBeforeResume);
    LineReader(digest).readFrom(text, digest.resumeOffset);
    return digest;
}

const TranscriptDigest& TranscriptDigestCache::digestOf(const ChatText& text, qsizetype start) {
    const qsizetype size = text.bytes.size();
    DigestEntry* earlier = nullptr;
    for (DigestEntry& entry : digests_) {
        if (entry.lineage != text.lineage || entry.start != start || entry.size < 0 || entry.size > size)
            continue;
        if (entry.size == size) return entry.digest;
        earlier = &entry;
    }
    if (earlier) {
        earlier->digest = ContinueDigest(std::move(earlier->digest), text.bytes);
        earlier->size = size;
        return earlier->digest;
    }
    DigestEntry& entry = digests_[nextDigest_];
    nextDigest_ = (nextDigest_ + 1) % static_cast<int>(digests_.size());
    entry = {text.lineage, size, start, DigestTranscript(text.bytes, start)};
    return entry.digest;
}

qsizetype TranscriptDigestCache::lastGameStart(const ChatText& text) {
    const qsizetype size = text.bytes.size();
    if (gameStart_.lineage == text.lineage && gameStart_.size == size) return gameStart_.start;
    if (gameStart_.lineage != text.lineage || gameStart_.size < 0 || gameStart_.size > size)
        gameStart_ = {text.lineage, -1, {}, 0};
    gameStart_.start = LastGameStart(text.bytes, gameStart_.progress);
    gameStart_.size = size;
    return gameStart_.start;
}

bool TranscriptDigestCache::sameList(const QStringList& a, const QStringList& b) {
    return a.size() == b.size() && (a.isEmpty() || a.constData() == b.constData());
}

qsizetype TranscriptDigestCache::chosenAnnouncer(const QStringList& announcers, const QStringList& bPool,
                                                 const std::function<qsizetype()>& choose) {
    if (choice_.made && sameList(choice_.announcers, announcers) && sameList(choice_.bPool, bPool))
        return choice_.chosen;
    choice_ = {announcers, bPool, choose(), true};
    return choice_.chosen;
}
