/*
 * Recognises a card registration by its prefix and reads the 25 digit pairs after it into a card,
 * refusing any other length or any non-digit.
 */
#include "calling/CardRegistration.h"

namespace calling {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

bool isRegistration(std::string_view text) { return text.starts_with(kRegistrationPrefix); }

std::optional<RegisteredCard> parseRegistration(std::string_view text) {
    if (!isRegistration(text)) return std::nullopt;
    // Only trailing blanks are dropped; a blank anywhere else breaks the length or a digit pair,
    // and the text is refused.
    const std::string_view numbers = withoutTrailingBlanks(text.substr(kRegistrationPrefix.size()));
    if (numbers.size() != 2 * kCardCells) return std::nullopt;
    RegisteredCard card;
    for (int cell = 0; cell < kCardCells; ++cell) {
        const std::string_view pair = numbers.substr(2 * cell, 2);
        if (!isDigit(pair[0]) || !isDigit(pair[1])) return std::nullopt;
        card[cell] = std::string(pair);
    }
    return card;
}

}  // namespace calling
