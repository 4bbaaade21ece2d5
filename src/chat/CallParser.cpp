/*
 * Marks each call not taken before on the card and records it, skipping repeats.
 */
#include "chat/CallParser.h"

void ParseCalls(const QStringList& calls, Card& card, CallRegistry& registry) {
    for (const QString& number : calls) {
        if (registry.Contains(number)) continue;
        card.MarkNumber(number);
        registry.TakeNumber(number);
    }
}
