#pragma once
// What a player's private message to the host asks for: the claims and the
// registration in the exact forms a player's program sends, the questions a
// person may type, and the near misses of people typing the claims or a
// registration by hand, which get a hint instead of silence.

#include <QString>

enum class PlayerRequest {
    BingoClaim,
    JackPotClaim,
    Registration,
    Help,
    Card,
    Calls,
    ClaimMisspelt,         // "bingo!", "*** Bingo ***"
    JackPotMisspelt,       // "jackpot", "JACKPOT!"
    RegistrationMisspelt,  // "Bingo 01 16 …", 25 numbers with blanks
    Other,                 // chat; not answered
};

PlayerRequest ReadPlayerRequest(const QString& text);
