#pragma once
// Whether a card registration carries a card a game can be played with: 24
// numbers, each in its column's range (B 01-15, I 16-30, N 31-45, G 46-60,
// O 61-75), all different, and the free centre written 99. Anything else is
// refused with what is wrong, in words a player typing by hand can act on.

#include "host/ClaimCheck.h"

#include <QString>

#include <variant>

// The registration's card, or why it is refused (one line).
std::variant<CardNumbers, QString> CheckRegistration(const QString& text);

// What a card's numbers look like written out as a registration.
QString RegistrationText(const CardNumbers& card);

// The registration a player seems to have meant by text that holds a card's
// numbers in some other shape ("Bingo 1 16 31 …", 25 numbers with blanks, 24
// numbers without the centre), or an empty text when it holds no card.
QString MeantRegistration(const QString& text);
