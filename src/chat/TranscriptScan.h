#pragma once
// The line loop that host detection and call parsing share: ask the chat for
// a fresh copy of its text, cut that copy to the current game, and read the
// lines of the given text (an empty text goes on where the shared tokenizer
// stopped) up to the first empty line, which is where the tokenizer's
// remainder is left. The lines are read through a digest, worked out once per
// distinct text.

#include "chat/Tokenizer.h"
#include "chat/TranscriptDigest.h"
#include "chat/TranscriptFeed.h"

#include <QString>

// The digest of the lines read, or nullptr when the first line is empty and
// the loop does not run (nor is the fresh copy cut then).
const TranscriptDigest* ScanTranscript(const QString& text, TranscriptFeed& feed,
                                       Tokenizer& tokens, TranscriptDigestCache& cache);
