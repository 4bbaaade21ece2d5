#pragma once
// One pure scan of the chat text a poll fetched: the host its announcements
// name, and the calls of the current game (the lines after the last
// announcement). Lines are read up to the first empty one, through digests
// worked out once per distinct text.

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
};

// Scans the chat's Windows-1252 bytes. Nothing is found when the text opens
// with an empty line. When the current game's text is empty (the last
// announcement ends the chat), the calls are read on from where the whole
// chat's lines stopped, as the line loop's one shared remainder would. A text
// of the lineage the cache saw last is read only where it grew.
ChatScan ScanChat(const ChatText& text, const QStringList& bPool, TranscriptDigestCache& cache);
