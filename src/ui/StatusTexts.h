#pragma once
// The words of the main window's status line: the last call, how far the
// card is from each game followed, and what the session told the player.

#include "session/SessionNotice.h"
#include "wincheck/ToGo.h"

#include <QString>

class Card;

// "G 52"; the letter is the number's column.
QString CallName(int number);
// "Last: G 52", or "" before the first call.
QString LastCallText(int number);
// "1 Line: 1 to go: O 68"; the missing numbers are named while few are left.
// "" when no game is followed.
QString ToGoText(const QString& game, const ToGo& toGo, const Card& card);
QString NoticeText(const SessionNotice& notice, const QString& host);

inline constexpr int kFewToGo = 3;
