#pragma once
// The fixed texts of a bingo game in a chat room: what the host says to open
// and close a game, and the two claims players send to the host. The phrases
// that players read or send too are wire words, spelled in WireTexts.h.

#include "WireTexts.h"

#include <string_view>

namespace calling {

using wire::kBingoClaim;
using wire::kJackpotClaim;
using wire::kNewGameAnnouncement;

// Said by the host when all numbers are out and nobody has won.
inline constexpr std::string_view kNoWinner = "That's all 75 numbers and no winner this time!";

}  // namespace calling
