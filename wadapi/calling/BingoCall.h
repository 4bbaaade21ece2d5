#pragma once
// How a host calls a number: the column letter and the text of the call.

#include <string>

namespace calling {

inline constexpr int kLowestNumber = 1;
inline constexpr int kHighestNumber = 75;

// 'B' for 1..15, 'I' for 16..30, 'N', 'G', and 'O' for 61..75.
char columnLetter(int number);

// The text a host says to call number: " B - 7 " or " G - 52". Said by a
// speaker the chat line reads "Host:  B - 7 ": colon, two blanks, the letter,
// " - ", the number, and a blank after a single digit, so that the two
// characters after the marker always belong to the call.
std::string callText(int number);

// The two-digit text a player's card holds for number: "07", "52".
std::string numberText(int number);

}  // namespace calling
