#pragma once
// Host detection: the speaker of the last "*** Starting New Game ***" line
// becomes the host, and the chat's fresh transcript is cut to the current
// game for the call parser that runs next.

#include "chat/Tokenizer.h"
#include "chat/TranscriptDigest.h"
#include "chat/TranscriptFeed.h"

#include <QString>
#include <QStringList>

// Reads the lines of text up to its first empty line. An announcement by
// "<system>" or by a speaker whose name is still in the B pool (compared
// lower-cased) leaves host as it is; without any announcement host is
// unchanged. The feed's transcript is fetched afresh and cut after its last
// announcement, unless text begins with an empty line.
void FindHost(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
              const QStringList& bPool, QString& host);
// The same, reading the lines through the session's digests, so a text seen
// before is not read again.
void FindHost(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
              const QStringList& bPool, QString& host, TranscriptDigestCache& cache);
