#include "host/PlayerCards.h"

bool PlayerCards::registerCard(PlayerId player, const QString& nick, const CardNumbers& card, qsizetype callsBefore) {
    if (!players_.contains(player) && players_.size() >= kMostPlayers) return false;
    players_.insert(player, {nick, {card, callsBefore}});
    return true;
}

const PlayerCards::Registered* PlayerCards::card(PlayerId player) const {
    const auto found = players_.constFind(player);
    return found == players_.cend() ? nullptr : &found->registered;
}

void PlayerCards::startGame() {
    for (Player& player : players_) player.registered.callsBefore = 0;
}

QString PlayerCards::nick(PlayerId player) const { return players_.value(player).nick; }

void PlayerCards::rename(PlayerId player, const QString& nick) {
    const auto found = players_.find(player);
    if (found != players_.end()) found->nick = nick;
}

void PlayerCards::forget(PlayerId player) { players_.remove(player); }
