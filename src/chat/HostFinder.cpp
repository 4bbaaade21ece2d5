#include "chat/HostFinder.h"

#include "chat/TextRules.h"
#include "chat/TranscriptScan.h"

namespace {

// The speaker's colon and one blank before the announcement. Call markers
// have two blanks, so a call line never reads as an announcement.
constexpr QStringView kAnnouncementAfterSpeaker = u": *** Starting New Game ***";
constexpr QStringView kSystemSpeaker = u"<system>";

}  // namespace

void FindHost(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
              const QStringList& bPool, QString& host) {
    ScanTranscriptLines(text, feed, tokens, [&](QStringView line) {
        const qsizetype at = line.indexOf(kAnnouncementAfterSpeaker);
        if (at < 0) return;
        const QString speaker = line.left(at).toString();
        if (speaker != kSystemSpeaker && !ListContains(speaker, bPool)) host = speaker;
    });
}
