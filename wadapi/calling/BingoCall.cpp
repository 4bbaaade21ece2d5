/*
 * Builds a number's column letter, the text a host calls and the two-digit text a card holds.
 */
#include "calling/BingoCall.h"

namespace calling {

// Fifteen numbers per column: 52 gives (52 - 1) / 15 = 3, which is 'G'.
char columnLetter(int number) { return "BINGO"[(number - kLowestNumber) / 15]; }

std::string callText(int number) {
    std::string text(" ");
    text.append(1, columnLetter(number)).append(" - ").append(std::to_string(number));
    if (number < 10) text.append(" ");
    return text;
}

std::string numberText(int number) {
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

}  // namespace calling
