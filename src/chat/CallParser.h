#pragma once
// Taking the calls a scan found (chat/TranscriptScan.h): every number not
// taken before is marked on the card and entered in the called-number
// registry. A call is a marker ":  B - " .. ":  O - " followed by the
// number's two characters; a single B digit followed by a blank ("7 ") reads
// as "07". Who spoke the line does not matter.

#include "card/Card.h"
#include "chat/CallRegistry.h"

#include <QStringList>

void ParseCalls(const QStringList& calls, Card& card, CallRegistry& registry);
