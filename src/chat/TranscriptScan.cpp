#include "chat/TranscriptScan.h"

const TranscriptDigest* ScanTranscript(const QString& text, TranscriptFeed& feed,
                                       Tokenizer& tokens, TranscriptDigestCache& cache) {
    // Callers usually hand in the feed's own transcript, which is cleared
    // next; the lines read are those of the text as it was handed in.
    const QString base = text.isEmpty() ? tokens.text() : text;
    const qsizetype start = text.isEmpty() ? tokens.offset() : 0;
    const TranscriptDigest& digest = cache.digestOf(base, start);
    feed.ClearTranscript();
    feed.FetchAllText();
    tokens.Resume(base, digest.stopOffset);
    if (!digest.hasLines) return nullptr;
    // One cut is enough: the cut text holds no announcement, so cutting it
    // again for every further line would change nothing.
    feed.SetTranscript(cache.trimmedToLastGame(feed.Transcript()));
    return &digest;
}
