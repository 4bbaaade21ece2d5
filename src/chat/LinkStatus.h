#pragma once
// How one operation of the chat link ended, so a caller can tell a message
// that went out from one that did not, and say why.

enum class LinkStatus {
    Done,        // the library answered "0" (or nothing)
    Refused,     // the library answered "-1": it could not carry the operation out
    StayedBusy,  // the library kept asking for another try until the tries ran out
    NotStarted,  // the link is not up (never started, or stopped)
};
