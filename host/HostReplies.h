#pragma once
// What the host says besides the calls: in the channel, the game's name and
// its winners; privately, its answers to registrations and claims. None of
// these may look like a call or a new-game announcement to a player's
// program.

#include "host/ClaimCheck.h"

#include "wincheck/LineTally.h"

#include <QString>
#include <QStringList>

namespace replies {

QString gameName(const QString& game);  // "This game: 1 Line"
QString winner(const QString& nick);    // "We have a winner: alice"

QString cardRegistered();
QString noCard();
QString notComplete(const QString& game, const LineTally& tally, qsizetype calls);
QString alreadyWon();
QString noGameYet();
QString noJackpot(const QString& game);
QString hostFull();
QString completeBeforeRegistration(qsizetype callsBefore);
QString noGameNow();
QString noJackpotYet(const QString& jackpot, qsizetype calls);

// Answers to the operators' commands.
QString gameUnderWay();
QString stopped();
QString alreadyStopped();
QString paused();
QString alreadyPaused();
QString resumed();
QString notPaused();
QString paceSet(double seconds);
QString paceRefused(const QString& seconds, double shortest, double longest);
QString nextGame(const QString& game);
QString unknownGame(const QString& name, const QStringList& games);
QString noWinnerBook();
QString jackpotWinner(const QString& nick);  // "JackPot won by alice"

// How to play by hand: three lines, the registration format with an example.
QStringList help();
// A registered card as rows of the five columns; or that there is none.
QString yourCard(const CardNumbers* card);
// This game's calls so far, in order.
QString calls(const QStringList& called);
QString claimHint();
QString jackpotHint();
QString registrationHint(const QString& meant);

// Where the game stands after the link came back: "Back. 23 numbers called
// so far: 07 52 …".
QString back(const QStringList& called);

}  // namespace replies
