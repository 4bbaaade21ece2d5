#pragma once
// The order in which a host calls the numbers of one game.

#include "calling/BingoCall.h"

#include <array>
#include <random>

namespace calling {

using CallOrder = std::array<int, kHighestNumber>;

// Every number from 1 to 75 once, shuffled by random.
CallOrder shuffledCallOrder(std::mt19937& random);

}  // namespace calling
