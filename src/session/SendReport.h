#pragma once
// What the session sent to the host and how the sending ended: the window
// tells the player at once when a claim or a registration did not go out.

#include "chat/LinkStatus.h"

#include <QString>

enum class SentText { BingoClaim, JackPotClaim, Registration };

struct SendReport {
    SentText text;
    bool automatic = false;  // sent by the win check rather than by a button
    QString host;            // the addressee
    LinkStatus status = LinkStatus::Done;
    QString lastLibraryStatus;  // the library's last answer, for the player's "why"

    bool sent() const { return status == LinkStatus::Done; }
};
