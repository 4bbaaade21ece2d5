/*
 * Draws uniform integers from one Mersenne Twister engine seeded at construction.
 */
#include "platform/RandomSource.h"

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

int SeededRandom::below(int count) {
    // The bounds are inclusive, so below(75) yields 0 through 74; count must be at least 1.
    std::uniform_int_distribution<int> pick(0, count - 1);
    return pick(engine_);
}
