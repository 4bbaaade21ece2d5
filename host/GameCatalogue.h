#pragma once
// The Bingo games a host can play and the JackPot it may offer beside them:
// the built-in games, the drawn and twisted games of a player's Bingo store,
// and one game of a JackPot store. Each is judged by the player's own rules.

#include "games/BuiltInGames.h"
#include "games/GameRecords.h"
#include "games/GamesInPlay.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One Bingo game as the host judges it: by its built-in rule, or by the
// required cells of its drawn pattern (in all eight orientations when
// twisted).
struct HostedGame {
    QString name;
    const BuiltInGame* builtIn = nullptr;  // null for a drawn game
    BingoGameInPlay drawn;
};

class GameCatalogue {
public:
    // The built-in games.
    GameCatalogue();

    // Adds the store's drawn games; a record named like a built-in game is
    // judged by the built-in rule, as the player's program does.
    void addDrawnGames(const QList<BingoGameRecord>& records);
    void setJackPot(const JackPotGameRecord& record);

    // The game of that name: the exact name first, else the only one equal
    // without regard to case (as people type on the chat).
    std::optional<HostedGame> find(const QString& name) const;
    QStringList names() const;
    const std::optional<JackPotGameInPlay>& jackpot() const { return jackpot_; }

private:
    QList<HostedGame> games_;
    std::optional<JackPotGameInPlay> jackpot_;
};
