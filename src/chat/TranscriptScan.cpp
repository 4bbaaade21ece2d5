#include "chat/TranscriptScan.h"

#include "chat/HostFinder.h"

namespace {

// `gameStart` picks where the current game starts in the text.
template <typename GameStart>
ChatScan ScanWith(const ChatText& text, const QStringList& bPool, TranscriptDigestCache& cache,
                  GameStart gameStart) {
    const TranscriptDigest& whole = cache.digestOf(text, 0);
    if (!whole.hasLines) return {};
    ChatScan scan;
    scan.host = FindHost(whole, bPool, cache);
    scan.announcements = whole.announcers.size();
    // The stop offset is read before the next lookup, which may reuse the entry.
    const qsizetype stop = whole.stopOffset;
    // The last game is read in place, from where it starts in the text.
    const qsizetype game = gameStart(scan);
    const TranscriptDigest& lines = cache.digestOf(text, game < text.bytes.size() ? game : stop);
    if (lines.hasLines) scan.calls = lines.calls;
    return scan;
}

}  // namespace

ChatScan ScanChat(const ChatText& text, const QStringList& bPool, TranscriptDigestCache& cache) {
    return ScanWith(text, bPool, cache, [&](const ChatScan&) { return cache.lastGameStart(text); });
}

ChatScan ScanChatForHost(const ChatText& text, const QString& host, const QStringList& bPool,
                         TranscriptDigestCache& cache, HostGameStarts& hostGames) {
    return ScanWith(text, bPool, cache, [&](ChatScan& found) {
        found.hostGameStart = hostGames.startIn(text, host);
        found.hostAnnouncementEnd = hostGames.announcementEnd();
        return found.hostGameStart < 0 ? 0 : found.hostGameStart;
    });
}
