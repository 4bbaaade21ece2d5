#pragma once
// The fixed texts of a bingo game in a chat room: what the host says to open
// and close a game, and the two claims players send to the host.

#include <string_view>

namespace calling {

// Said by the host when a game starts; players take its speaker as the host.
inline constexpr std::string_view kNewGameAnnouncement = "*** Starting New Game ***";
// Said by the host when all numbers are out and nobody has won.
inline constexpr std::string_view kNoWinner = "That's all 75 numbers and no winner this time!";

// Sent privately to the host by a player whose card is complete.
inline constexpr std::string_view kBingoClaim = "*** BINGO ***";
inline constexpr std::string_view kJackpotClaim = "*** JACKPOT ***";

}  // namespace calling
