/*
 * Holds each player's card and its count of earlier calls in one hash by PlayerId, which
 * registration, lookup, game start and forgetting all work on.
 */
#include "host/PlayerCards.h"

bool PlayerCards::registerCard(PlayerId player, const CardNumbers& card, qsizetype callsBefore) {
    // A player already holding a card may replace it even when the cap is reached.
    if (!players_.contains(player) && players_.size() >= kMostPlayers) return false;
    players_.insert(player, {card, callsBefore});
    return true;
}

const PlayerCards::Registered* PlayerCards::card(PlayerId player) const {
    const auto found = players_.constFind(player);
    return found == players_.cend() ? nullptr : &*found;
}

void PlayerCards::startGame() {
    for (Registered& registered : players_) registered.callsBefore = 0;
}

void PlayerCards::forget(PlayerId player) { players_.remove(player); }
