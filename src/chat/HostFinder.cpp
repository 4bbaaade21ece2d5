#include "chat/HostFinder.h"

#include "chat/TextRules.h"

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

std::optional<QString> FindHost(const TranscriptDigest& lines, const QStringList& bPool,
                                TranscriptDigestCache& cache) {
    const QStringList& announcers = lines.announcers;
    const qsizetype chosen =
        cache.chosenAnnouncer(announcers, bPool, [&] { return LastPassingAnnouncer(announcers, bPool); });
    if (chosen < 0) return std::nullopt;
    return announcers[chosen];
}
