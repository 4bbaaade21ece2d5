#pragma once
// Call parsing: takes every called number out of the chat lines of the
// current game, marks each number not taken before on the card, and enters
// it in the called-number registry.

#include "card/Card.h"
#include "chat/CallRegistry.h"
#include "chat/Tokenizer.h"
#include "chat/TranscriptDigest.h"
#include "chat/TranscriptFeed.h"

#include <QString>

#include <functional>

// A call is a marker ":  B - " .. ":  O - " followed by the number's two
// characters; a single B digit followed by a blank ("7 ") reads as "07".
// Reads the lines of text up to its first empty line, whoever spoke them;
// each marker counts once per line. refreshOverlays is run once the marks of
// the parsed lines are on the card. The feed's transcript is fetched afresh
// and cut to the current game, unless text begins with an empty line.
void ParseCalls(const QString& text, TranscriptFeed& feed, Tokenizer& tokens, Card& card,
                CallRegistry& registry, const std::function<void()>& refreshOverlays);
// The same, reading the lines through the session's digests, so a text seen
// before is not read again.
void ParseCalls(const QString& text, TranscriptFeed& feed, Tokenizer& tokens, Card& card,
                CallRegistry& registry, const std::function<void()>& refreshOverlays,
                TranscriptDigestCache& cache);
