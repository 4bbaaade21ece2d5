#pragma once
// The colour each mark is painted in and stored as in the recovery files, and
// back. One table for the windows and the files, so both speak of the same
// colours; the models themselves hold marks, not colours.

#include "card/Colour.h"
#include "card/Mark.h"

#include <optional>

constexpr Colour ColourOf(Mark mark) {
    switch (mark) {
    case Mark::Blank: return colours::SystemWindowBackground;
    case Mark::Unmarked: return colours::White;
    case Mark::Marked: return colours::Red;
    case Mark::Preview: return colours::Green;
    case Mark::Highlighted: return colours::Yellow;
    }
    return colours::SystemWindowBackground;
}

// The mark painted in `colour`; nothing for a colour no mark is painted in.
constexpr std::optional<Mark> MarkOf(Colour colour) {
    for (Mark mark : {Mark::Blank, Mark::Unmarked, Mark::Marked, Mark::Preview, Mark::Highlighted}) {
        if (ColourOf(mark) == colour) return mark;
    }
    return std::nullopt;
}
