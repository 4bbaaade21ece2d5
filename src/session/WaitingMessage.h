#pragma once
// A claim or registration the chat library took but has not yet written to
// the server (the link is down, or flood control holds it): the session
// follows it until it leaves or is dropped, and only then does what a sent
// message does.

#include "session/SendReport.h"

#include <QString>

#include <cstdint>

struct WaitingMessage {
    std::int64_t id = 0;  // the library's id for it
    SentText text = SentText::BingoClaim;
    QString message;      // as sent
    QString host;         // the addressee
    bool automatic = false;
    // The game the selector showed when an automatic claim went: once the
    // claim leaves, that game is over, if the selector still shows it.
    QString game;
    bool noConnection = false;  // as last told to the player
    // What a registration locks, as it was before: given back if it is dropped.
    bool newCardEnabledBefore = true;
    bool entryEnabledBefore = true;

    SendReport report(SendReport::Progress progress) const {
        return {text, automatic, host, LinkStatus::Done, {}, progress, noConnection};
    }
};
