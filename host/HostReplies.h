#pragma once
// What the host says besides the calls: in the channel, the game's name and
// its winners; privately, its answers to registrations and claims. None of
// these may look like a call or a new-game announcement to a player's
// program.

#include "wincheck/LineTally.h"

#include <QString>
#include <QStringList>

namespace replies {

QString gameName(const QString& game);  // "This game: 1 Line"
QString winner(const QString& nick);    // "We have a winner: alice"

QString cardRegistered();
QString cardUnreadable();
QString noCard();
QString notComplete(const QString& game, const LineTally& tally, qsizetype calls);
QString alreadyWon();
QString noGameYet();
QString noJackpot(const QString& game);
QString hostFull();

// Where the game stands after the link came back: "Back. 23 numbers called
// so far: 07 52 …".
QString back(const QStringList& called);

}  // namespace replies
