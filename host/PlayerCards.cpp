#include "host/PlayerCards.h"

bool PlayerCards::registerCard(PlayerId player, const QString& nick, const CardNumbers& card, bool forNextGame) {
    auto found = players_.find(player);
    if (found == players_.end()) {
        if (players_.size() >= kMostPlayers) return false;
        found = players_.insert(player, {});
    }
    found->nick = nick;
    if (forNextGame) {
        found->next = card;
    } else {
        found->card = card;
        found->next.reset();
    }
    return true;
}

const CardNumbers* PlayerCards::card(PlayerId player) const {
    const auto found = players_.constFind(player);
    return found == players_.cend() || !found->card ? nullptr : &*found->card;
}

const CardNumbers* PlayerCards::latestCard(PlayerId player) const {
    const auto found = players_.constFind(player);
    if (found == players_.cend()) return nullptr;
    if (found->next) return &*found->next;
    return found->card ? &*found->card : nullptr;
}

void PlayerCards::startGame() {
    for (Player& player : players_) {
        if (!player.next) continue;
        player.card = std::move(player.next);
        player.next.reset();
    }
}

QString PlayerCards::nick(PlayerId player) const { return players_.value(player).nick; }

void PlayerCards::rename(PlayerId player, const QString& nick) {
    const auto found = players_.find(player);
    if (found != players_.end()) found->nick = nick;
}

void PlayerCards::forget(PlayerId player) { players_.remove(player); }
