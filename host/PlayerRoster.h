#pragma once
// Who is who in the channel, as the IRC events tell it: each user gets a
// PlayerId the first time they are seen, keeps it through nick changes and
// loses it when they leave, so someone who takes a freed nick is someone
// new. Also who may run the channel: its operators and the host's admins.
// Bounded: past kMostPlayers, newcomers get no id until others leave.

#include "host/PlayerCards.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class PlayerRoster {
public:
    static constexpr qsizetype kMostPlayers = PlayerCards::kMostPlayers;

    explicit PlayerRoster(const QStringList& admins);

    // The player behind nick; a new id for someone not seen before, none
    // when the roster is full.
    std::optional<PlayerId> playerOf(const QString& nick);
    // The player who had `from`, now known as `to`; none when `from` was
    // never seen.
    std::optional<PlayerId> renamed(const QString& from, const QString& to);
    // The player who left; none when nick was never seen.
    std::optional<PlayerId> left(const QString& nick);

    void setOperator(const QString& nick, bool op);
    // Operator status is read afresh after the link comes back.
    void forgetOperators() { operators_.clear(); }
    bool mayRunTheChannel(const QString& nick) const;

    qsizetype size() const { return ids_.size(); }

private:
    QHash<QString, PlayerId> ids_;  // by the nick's IRC key
    QSet<QString> operators_;
    QSet<QString> admins_;
    PlayerId lastId_ = 0;
};

// Nicks compare as IRC servers compare them by default (rfc1459): without
// case, and "[]\~" as the lower case of "{}|^".
QString IrcNickKey(const QString& nick);
