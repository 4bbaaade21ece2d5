#pragma once
// A message sent to us alone, as the chat library shows it among the chat
// lines: "ESP from <nick>: <text>". Channel lines ("nick: text") and the
// lines of what we sent ("ESP to <target>: <text>") are not.

#include <QString>
#include <QStringView>

#include <optional>

struct PrivateMessage {
    QString from;
    QString text;
};

std::optional<PrivateMessage> ReadPrivateMessage(QStringView line);
