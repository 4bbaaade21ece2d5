#pragma once
// What the session sent to the host and how the sending stands: the window
// tells the player at once when a claim or a registration did not go out,
// while it waits in the chat library's queue, and once it has left.

#include "chat/LinkStatus.h"

#include <QString>

enum class SentText { BingoClaim, JackPotClaim, Registration };

struct SendReport {
    // Where a message the library took has got to: a library with a queue
    // holds it until the server can take it, and may drop it there.
    enum class Progress { Left, Waiting, Dropped };

    SentText text;
    bool automatic = false;  // sent by the win check rather than by a button
    QString host;            // the addressee
    LinkStatus status = LinkStatus::Done;
    QString lastLibraryStatus;  // the library's last answer, for the player's "why"
    Progress progress = Progress::Left;  // of a message the library took
    bool noConnection = false;  // waiting because the room has no connection to its server

    bool sent() const { return status == LinkStatus::Done && progress == Progress::Left; }
    bool waiting() const { return status == LinkStatus::Done && progress == Progress::Waiting; }
};
