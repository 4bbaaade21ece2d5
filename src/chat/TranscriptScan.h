#pragma once
// One pure scan of the chat text a poll fetched: the host its announcements
// name, and the calls of the current game (the lines after the last
// announcement). Lines are read up to the first empty one, through digests
// worked out once per distinct text.

#include "chat/HostGameStart.h"
#include "chat/TranscriptDigest.h"

#include <QString>
#include <QStringList>

#include <optional>

struct ChatScan {
    // The speaker of the last announcement that may be the host; nothing
    // when no announcement qualifies (the host then stays as it was).
    std::optional<QString> host;
    // The current game's call texts in line order, each first appearance only.
    QStringList calls;
    // How many announcements the chat's lines hold, by anyone.
    qsizetype announcements = 0;
    // Scanned for a known host: where that host's current game starts in
    // the text, or -1 when none of its announcements is in the text.
    qsizetype hostGameStart = -1;
    // And where that announcement ends (before its CR LF), or -1.
    qsizetype hostAnnouncementEnd = -1;
};

// Scans the chat's Windows-1252 bytes. Nothing is found when the text opens
// with an empty line. When the current game's text is empty (the last
// announcement ends the chat), the calls are read on from where the whole
// chat's lines stopped, as the line loop's one shared remainder would. A text
// of the lineage the cache saw last is read only where it grew.
ChatScan ScanChat(const ChatText& text, const QStringList& bPool, TranscriptDigestCache& cache);

// The same for a player who has a host: the current game is the one `host`
// announced last, and announcements by anyone else cut nothing. While none
// of the host's announcements is in the text, the whole text is the game.
// `host` is still the last qualifying announcer, whoever it is, so the
// caller can tell the player that someone else announced a game.
ChatScan ScanChatForHost(const ChatText& text, const QString& host, const QStringList& bPool,
                         TranscriptDigestCache& cache, HostGameStarts& hostGames);
