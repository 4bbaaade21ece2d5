#pragma once
// The other players of the demo room, who say something friendly now and
// then and cheer a winner.

#include <cstddef>
#include <optional>
#include <random>
#include <string>

namespace wadapi {

class DemoChatter {
public:
    explicit DemoChatter(std::mt19937& random) : random_(random) {}

    // A line from one of the players, about one step in four.
    std::optional<std::string> maybeSay();
    std::string congratulate();

private:
    std::mt19937& random_;
    std::size_t lastSmallTalk_ = 0;
};

}  // namespace wadapi
