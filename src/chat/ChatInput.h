#pragma once
// What the player typed into the chat pane's input line: plain text for the
// channel, "/me text" as an action in the channel, "/msg nick text" to one
// user. Any other command is refused, never sent: a line typed as a command
// must not reach the channel as chat.

#include <QString>

struct ChatInput {
    enum class Kind {
        Nothing,         // only blanks
        Say,             // text for the channel
        Action,          // "/me text"
        Private,         // "/msg nick text"
        UnknownCommand,  // command names it
        MissingText,     // a known command without its text; command names it
    };

    Kind kind = Kind::Nothing;
    QString target;   // Private: the nick
    QString text;     // Say, Action, Private
    QString command;  // UnknownCommand, MissingText: as typed, with its slash

    friend bool operator==(const ChatInput&, const ChatInput&) = default;
};

ChatInput ReadChatInput(const QString& typed);

// The message an action goes out as: a CTCP ACTION.
QString ActionMessage(const QString& text);
