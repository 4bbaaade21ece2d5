#include "chat/TranscriptDigest.h"

#include "chat/CallText.h"
#include "chat/TextRules.h"

namespace {

// The speaker's colon and one blank before the announcement. Call markers
// have two blanks, so a call line never reads as an announcement.
constexpr QStringView kAnnouncementAfterSpeaker = u": *** Starting New Game ***";

// The next line, as GetToken cuts it at CR LF, moving `offset` past it.
// Looks for the CR alone (a fast single-character search) and then checks
// the LF, rather than searching for the two-character text.
QStringView NextLine(QStringView text, qsizetype& offset) {
    const QStringView rest = text.mid(offset);
    for (qsizetype from = 0;;) {
        const qsizetype cr = rest.indexOf(u'\r', from);
        if (cr < 0 || cr + 1 >= rest.size()) break;
        if (rest[cr + 1] == u'\n') {
            offset += cr + 2;
            return rest.left(cr);
        }
        from = cr + 1;
    }
    offset = text.size();
    return rest;
}

class LineReader {
public:
    explicit LineReader(TranscriptDigest& digest) : digest_(digest) {}

    // One pass over the colons of the line finds the first announcement and
    // the first marker of each column, as a search for each of them would.
    void read(QStringView line) {
        bool announcementFound = false;
        std::array<qsizetype, kColumnCount> markerAt;
        markerAt.fill(-1);
        for (qsizetype colon = line.indexOf(u':'); colon >= 0; colon = line.indexOf(u':', colon + 1)) {
            const QStringView fromColon = line.mid(colon);
            if (!announcementFound && fromColon.startsWith(kAnnouncementAfterSpeaker)) {
                announcementFound = true;
                digest_.announcers.append(line.left(colon).toString());
            }
            const int column = CallMarkerColumn(fromColon);
            if (column >= 0 && markerAt[column] < 0) markerAt[column] = colon;
        }
        for (int column = 0; column < kColumnCount; ++column) {
            if (markerAt[column] >= 0) takeCall(NumberTextAt(line, markerAt[column], column));
        }
    }

private:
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

TranscriptDigest DigestTranscript(const QString& text, qsizetype start) {
    TranscriptDigest digest;
    LineReader reader(digest);
    const QStringView whole(text);
    qsizetype offset = start;
    QStringView line = NextLine(whole, offset);
    digest.hasLines = !line.isEmpty();
    while (!line.isEmpty()) {
        reader.read(StripEspPrefix(line));
        line = NextLine(whole, offset);
    }
    digest.stopOffset = offset;
    return digest;
}

bool TranscriptDigestCache::sameText(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    return a.constData() == b.constData() || a.isEmpty();
}

const TranscriptDigest& TranscriptDigestCache::digestOf(const QString& text, qsizetype start) {
    for (const DigestEntry& entry : digests_) {
        if (entry.start == start && sameText(entry.text, text)) return entry.digest;
    }
    DigestEntry& entry = digests_[nextDigest_];
    nextDigest_ = (nextDigest_ + 1) % static_cast<int>(digests_.size());
    entry = {text, start, DigestTranscript(text, start)};
    return entry.digest;
}

const QString& TranscriptDigestCache::trimmedToLastGame(const QString& text) {
    for (const TrimEntry& entry : trims_) {
        if (entry.used && sameText(entry.text, text)) return entry.trimmed;
    }
    TrimEntry& entry = trims_[nextTrim_];
    nextTrim_ = (nextTrim_ + 1) % static_cast<int>(trims_.size());
    entry = {text, TrimToLastGame(text), true};
    return entry.trimmed;
}
