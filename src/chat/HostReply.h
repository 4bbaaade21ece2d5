#pragma once
// The host's private answer to what we last sent it: in the chat our own
// message shows as "ESP to <host>: ..." and the host's as "ESP from <host>:
// ...". The answer is the first such line from the host after our last one.

#include <QString>

#include <optional>

// The text of the host's answer, or nothing while none followed our last
// message (or we never sent the host one).
std::optional<QString> HostReplyAfterOurLast(const QString& chat, const QString& host);
