#pragma once
// The channel commands an operator gives the host: "!start [game]", "!stop",
// "!pause", "!resume", "!pace SECONDS", "!game NAME", "!winners".

#include <QString>

#include <optional>

struct OperatorCommand {
    enum class Kind { Start, Stop, Pause, Resume, Pace, Game, Winners };
    Kind kind;
    QString argument;  // what follows the command word, trimmed
};

// The command a channel line gives, or nullopt when it is none (chat, or an
// unknown "!word").
std::optional<OperatorCommand> ReadOperatorCommand(const QString& text);
