/*
 * Keeps the hosted games in order, built-in games first, then drawn games from stores, plus at
 * most one JackPot; name lookup falls back to a unique case-insensitive match.
 */
#include "host/GameCatalogue.h"

GameCatalogue::GameCatalogue() {
    for (const QString& name : BuiltInGameNames()) games_.append({name, FindBuiltInGame(name), {}});
}

void GameCatalogue::addDrawnGames(const QList<BingoGameRecord>& records) {
    for (const BingoGameRecord& record : records) {
        // A name that find() already resolves, exactly or by case, is skipped, so the first game
        // of a name wins.
        if (IsBuiltInGameName(record.name) || find(record.name).has_value()) continue;
        games_.append({record.name, nullptr, ArmBingoGame(record)});
    }
}

void GameCatalogue::setJackPot(const JackPotGameRecord& record) { jackpot_ = ArmJackPotGame(record); }

std::optional<HostedGame> GameCatalogue::find(const QString& name) const {
    const HostedGame* loose = nullptr;
    int looseCount = 0;
    for (const HostedGame& game : games_) {
        if (game.name == name) return game;
        if (game.name.compare(name, Qt::CaseInsensitive) == 0) {
            loose = &game;
            ++looseCount;
        }
    }
    // Two or more loose matches are ambiguous and find nothing.
    if (looseCount == 1) return *loose;
    return std::nullopt;
}

QStringList GameCatalogue::names() const {
    QStringList names;
    for (const HostedGame& game : games_) names.append(game.name);
    return names;
}
