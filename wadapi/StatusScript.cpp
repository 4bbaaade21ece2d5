/*
 * Splits a comma-separated script into statuses once, then next hands them out in order and
 * answers the done status after the last.
 */
#include "StatusScript.h"

#include "WireTexts.h"

namespace wadapi {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

StatusScript::StatusScript(std::string_view commaSeparated) {
    if (commaSeparated.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = commaSeparated.find(',', start);
        // With no comma left, comma - start exceeds what remains, so substr takes the rest; " a ,
        // ,b" gives "a", "" and "b".
        statuses_.emplace_back(trimmed(commaSeparated.substr(start, comma - start)));
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

std::string_view StatusScript::next() {
    if (next_ == statuses_.size()) return wire::kStatusDone;
    return statuses_[next_++];
}

}  // namespace wadapi
