/*
 * Maps nicks, folded to their IRC key, to PlayerIds handed out from a counter, and tracks
 * operators by the same key. Each lookup, rename and departure folds the nick first, so case and
 * the rfc1459 pairs never split one user in two.
 */
#include "host/PlayerRoster.h"

QString IrcNickKey(const QString& nick) {
    QString key = nick.toLower();
    for (QChar& c : key) {
        if (c == u'[') c = u'{';
        else if (c == u']') c = u'}';
        else if (c == u'\\') c = u'|';
        else if (c == u'~') c = u'^';
    }
    return key;
}

PlayerRoster::PlayerRoster(const QStringList& admins) {
    for (const QString& admin : admins) admins_.insert(IrcNickKey(admin));
}

std::optional<PlayerId> PlayerRoster::playerOf(const QString& nick) {
    const QString key = IrcNickKey(nick);
    if (const auto found = ids_.constFind(key); found != ids_.cend()) return *found;
    // A known nick is found before the cap is checked, so a full roster still answers for those
    // already in it.
    if (ids_.size() >= kMostPlayers) return std::nullopt;
    // Ids come from a counter that only grows, so an id freed by a departure is never handed out
    // again.
    ids_.insert(key, ++lastId_);
    return lastId_;
}

std::optional<PlayerId> PlayerRoster::renamed(const QString& from, const QString& to) {
    const QString fromKey = IrcNickKey(from);
    const QString toKey = IrcNickKey(to);
    // Operator status follows the nick even when the old nick had no id.
    if (operators_.remove(fromKey)) operators_.insert(toKey);
    const auto found = ids_.constFind(fromKey);
    if (found == ids_.cend()) return std::nullopt;
    const PlayerId id = *found;
    ids_.erase(found);
    ids_.insert(toKey, id);
    return id;
}

std::optional<PlayerId> PlayerRoster::left(const QString& nick) {
    const QString key = IrcNickKey(nick);
    operators_.remove(key);
    const auto found = ids_.constFind(key);
    if (found == ids_.cend()) return std::nullopt;
    const PlayerId id = *found;
    ids_.erase(found);
    return id;
}

void PlayerRoster::setOperator(const QString& nick, bool op) {
    if (op)
        operators_.insert(IrcNickKey(nick));
    else
        operators_.remove(IrcNickKey(nick));
}

bool PlayerRoster::mayRunTheChannel(const QString& nick) const {
    const QString key = IrcNickKey(nick);
    return operators_.contains(key) || admins_.contains(key);
}
