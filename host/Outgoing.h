#pragma once
// A message the host sends: to the channel or to one player, with how much
// it matters to the game. Game lines (announcements, calls, winners) go out
// before any private answer.

#include <QString>

enum class Priority { Game, Answer };

struct Outgoing {
    QString target;
    QString text;
    Priority priority = Priority::Game;
    // The number text ("07") when this is a call: report it to the game with
    // callLeft() once it has left.
    QString call = {};
    bool operator==(const Outgoing&) const = default;
};
