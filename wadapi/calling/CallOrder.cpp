/*
 * Fills 1..75 in order, then shuffles with the caller's generator; the same generator state gives
 * the same order.
 */
#include "calling/CallOrder.h"

#include <algorithm>
#include <numeric>

namespace calling {

CallOrder shuffledCallOrder(std::mt19937& random) {
    CallOrder order{};
    std::iota(order.begin(), order.end(), kLowestNumber);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

}  // namespace calling
