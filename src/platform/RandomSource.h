#pragma once
// The chance behind card generation, injected so tests can fix the seed.

#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number k with 0 <= k < count, uniformly drawn.
    virtual int below(int count) = 0;
};

// Seeded once (from the operating system, or a fixed seed in tests); never
// re-seeded between draws, so draws within one second differ.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int below(int count) override;

private:
    std::mt19937 engine_;
};
