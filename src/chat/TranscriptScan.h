#pragma once
// The line loop that host detection and call parsing share: ask the chat for
// a fresh copy of its text, cut that copy to the current game, and hand each
// line of the given text, ESP prefix dropped, to the caller. The loop ends at
// the first empty line; what follows stays in the tokenizer's remainder.

#include "chat/Tokenizer.h"
#include "chat/TranscriptFeed.h"

#include <QString>
#include <QStringView>

#include <functional>

void ScanTranscriptLines(const QString& text, TranscriptFeed& feed, Tokenizer& tokens,
                         const std::function<void(QStringView line)>& onLine);
