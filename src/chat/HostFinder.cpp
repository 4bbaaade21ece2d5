#include "chat/HostFinder.h"

#include "chat/TextRules.h"
#include "chat/TranscriptScan.h"

namespace {
constexpr QStringView kSystemSpeaker = u"<system>";
}  // namespace

void FindHost(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
              const QStringList& bPool, QString& host, TranscriptDigestCache& cache) {
    const TranscriptDigest* digest = ScanTranscript(text, feed, tokens, cache);
    if (!digest) return;
    // Every announcer that passes the tests becomes the host in turn, so the
    // last one that passes is the host.
    for (qsizetype i = digest->announcers.size() - 1; i >= 0; --i) {
        const QString& speaker = digest->announcers[i];
        if (speaker != kSystemSpeaker && !ListContains(speaker, bPool)) {
            host = speaker;
            return;
        }
    }
}

void FindHost(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
              const QStringList& bPool, QString& host) {
    TranscriptDigestCache cache;
    FindHost(text, feed, tokens, bPool, host, cache);
}
