#pragma once
// Host detection: the speaker of the last "*** Starting New Game ***" line
// becomes the host.

#include "chat/TranscriptDigest.h"

#include <QString>
#include <QStringList>

#include <optional>

// Over the lines of a chat text: an announcement by "<system>" or by a
// speaker whose name is still in the B pool (compared lower-cased) does not
// count; the last one that counts names the host. Nothing when none counts.
// The cache remembers the choice for the announcers and pool seen last.
std::optional<QString> FindHost(const TranscriptDigest& lines, const QStringList& bPool,
                                TranscriptDigestCache& cache);
