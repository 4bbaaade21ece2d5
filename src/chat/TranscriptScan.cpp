#include "chat/TranscriptScan.h"

#include "chat/HostFinder.h"

ChatScan ScanChat(const ChatText& text, const QStringList& bPool, TranscriptDigestCache& cache) {
    const TranscriptDigest& whole = cache.digestOf(text, 0);
    if (!whole.hasLines) return {};
    ChatScan scan;
    scan.host = FindHost(whole, bPool, cache);
    // The stop offset is read before the next lookup, which may reuse the entry.
    const qsizetype stop = whole.stopOffset;
    // The last game is read in place, from where it starts in the text.
    const qsizetype game = cache.lastGameStart(text);
    const TranscriptDigest& lines = cache.digestOf(text, game < text.bytes.size() ? game : stop);
    if (lines.hasLines) scan.calls = lines.calls;
    return scan;
}
