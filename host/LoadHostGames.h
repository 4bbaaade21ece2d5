#pragma once
// The games a host is started with: the built-in games, the drawn games of
// the --store and the --jackpot from its JackPot store, read with the
// player's own store code (read only: the host never writes a store), and
// the --game checked against them.

#include "host/GameCatalogue.h"
#include "host/HostOptions.h"

#include <QString>

#include <variant>

struct HostGames {
    GameCatalogue catalogue;
    QString firstGame;  // the --game as the catalogue names it
};

// The games, or why the host cannot start with them.
std::variant<HostGames, QString> LoadHostGames(const HostOptions& options);
