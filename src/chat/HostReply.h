#pragma once
// The host's private answer to what we last sent it: in the chat our own
// message shows as "ESP to <host>: ..." and the host's as "ESP from <host>:
// ...". The answer is the first such line from the host after our last one.

#include <QByteArrayView>
#include <QString>

#include <optional>

// The text of the host's answer in the chat's Windows-1252 bytes, or nothing
// while none followed our last message (or we never sent the host one).
std::optional<QString> HostReplyAfterOurLast(QByteArrayView chat, const QString& host);
