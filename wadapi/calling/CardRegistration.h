#pragma once
// A card registration as a player sends it to the host: "B¡ngo " (the ¡ is
// the Windows-1252 byte 0xA1) followed by the 25 two-digit number texts of
// the card, column by column (B top to bottom, then I, N, G, O), the free
// centre written "99", with nothing between them.

#include "WireTexts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calling {

using wire::kRegistrationPrefix;
inline constexpr int kCardCells = 25;
inline constexpr int kCentreCell = 12;

// The card's number texts in cell order (index = column * 5 + row).
using RegisteredCard = std::array<std::string, kCardCells>;

// True when text is meant as a registration (it starts with the prefix),
// whether or not the numbers after it can be read.
bool isRegistration(std::string_view text);

// The card a registration carries: exactly 25 pairs of ASCII digits after
// the prefix (blanks at the end are allowed). Anything else is unreadable.
std::optional<RegisteredCard> parseRegistration(std::string_view text);

}  // namespace calling
