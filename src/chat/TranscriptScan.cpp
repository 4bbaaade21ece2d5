#include "chat/TranscriptScan.h"

#include "chat/HostFinder.h"

ChatScan ScanChat(const QString& text, const QStringList& bPool, TranscriptDigestCache& cache) {
    const TranscriptDigest& whole = cache.digestOf(text, 0);
    if (!whole.hasLines) return {};
    ChatScan scan;
    scan.host = FindHost(whole, bPool, cache);
    // The stop offset is read before the next lookup, which may reuse the entry.
    const qsizetype stop = whole.stopOffset;
    const QString& game = cache.trimmedToLastGame(text);
    const TranscriptDigest& lines = game.isEmpty() ? cache.digestOf(text, stop) : cache.digestOf(game, 0);
    if (lines.hasLines) scan.calls = lines.calls;
    return scan;
}
