#include "chat/HostFinder.h"

#include "chat/TextRules.h"
#include "chat/TranscriptScan.h"

namespace {
constexpr QStringView kSystemSpeaker = u"<system>";

// Every announcer that passes the tests becomes the host in turn, so the
// last one that passes is the host.
qsizetype LastPassingAnnouncer(const QStringList& announcers, const QStringList& bPool) {
    for (qsizetype i = announcers.size() - 1; i >= 0; --i) {
        const QString& speaker = announcers[i];
        if (speaker != kSystemSpeaker && !ListContains(speaker, bPool)) return i;
    }
    return -1;
}

}  // namespace

void FindHost(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
              const QStringList& bPool, QString& host, TranscriptDigestCache& cache) {
    const TranscriptDigest* digest = ScanTranscript(text, feed, tokens, cache);
    if (!digest) return;
    const QStringList& announcers = digest->announcers;
    const qsizetype chosen =
        cache.chosenAnnouncer(announcers, bPool, [&] { return LastPassingAnnouncer(announcers, bPool); });
    if (chosen >= 0) host = announcers[chosen];
}

void FindHost(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
              const QStringList& bPool, QString& host) {
    TranscriptDigestCache cache;
    FindHost(text, feed, tokens, bPool, host, cache);
}
