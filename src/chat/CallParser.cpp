#include "chat/CallParser.h"

#include "chat/TranscriptScan.h"

void ParseCalls(const QString& text, TranscriptFeed& feed, Tokenizer& tokens, Card& card,
                CallRegistry& registry, const std::function<void()>& refreshOverlays,
                TranscriptDigestCache& cache) {
    const TranscriptDigest* digest = ScanTranscript(text, feed, tokens, cache);
    if (!digest) return;
    for (const QString& number : digest->calls) {
        if (registry.Contains(number)) continue;
        card.MarkNumber(number);
        registry.TakeNumber(number);
    }
    // The overlays follow the card's marks alone; one refresh after the
    // lines leaves them as a refresh after every line would.
    if (refreshOverlays) refreshOverlays();
}

void ParseCalls(const QString& text, TranscriptFeed& feed, Tokenizer& tokens, Card& card,
                CallRegistry& registry, const std::function<void()>& refreshOverlays) {
    TranscriptDigestCache cache;
    ParseCalls(text, feed, tokens, card, registry, refreshOverlays, cache);
}
