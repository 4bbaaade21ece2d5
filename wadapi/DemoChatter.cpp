#include "DemoChatter.h"

#include <array>
#include <string_view>

namespace wadapi {
namespace {

// Some lines hold colons of their own, as real chat does.
constexpr std::array<std::string_view, 14> SmallTalk = {
    "Sunny: good luck all!",
    "Marge: evening everyone",
    "BingoBob: one more for a line: come on!",
    "Lucky7: my numbers are cold tonight :(",
    "Sunny: need 42 so badly",
    "Grandma_Jo: tea break at 9:30, back soon",
    "Marge: love this room",
    "BingoBob: who's winning tonight?",
    "Lucky7: lol",
    "Grandma_Jo: hello dears :)",
    "Sunny: so close!",
    "Marge: waiting on one number...",
    "BingoBob: ready: eyes down",
    "Lucky7: gl everyone",
};

constexpr std::array<std::string_view, 4> Cheers = {
    "Sunny: congrats!",
    "Marge: well done you!",
    "BingoBob: nice one :)",
    "Grandma_Jo: congratulations dear",
};

std::size_t below(std::size_t count, std::mt19937& random) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

}  // namespace

std::optional<std::string> DemoChatter::maybeSay() {
    if (below(4, random_) != 0) return std::nullopt;
    // Any line but the last one said, so nobody seems to repeat themselves.
    lastSmallTalk_ = (lastSmallTalk_ + 1 + below(SmallTalk.size() - 1, random_)) % SmallTalk.size();
    return std::string(SmallTalk[lastSmallTalk_]);
}

std::string DemoChatter::congratulate() { return std::string(Cheers[below(Cheers.size(), random_)]); }

}  // namespace wadapi
