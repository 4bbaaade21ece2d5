/*
 * Turns IRC message text into plain text and reads CTCP requests. plainText walks the text once:
 * it drops formatting codes, skips the colour numbers after a colour code using colourEnd and
 * runAt, and turns any other control character into a blank. parseCtcp splits a text that starts
 * with the CTCP mark into a verb and an argument, and the closing mark may be missing.
 */
#include "IrcText.h"

namespace wadapi {
namespace {

constexpr char Bold = 0x02;
constexpr char Colour = 0x03;
constexpr char HexColour = 0x04;
constexpr char Reset = 0x0F;
constexpr char Monospace = 0x11;
constexpr char Reverse = 0x16;
constexpr char Italic = 0x1D;
constexpr char Strikethrough = 0x1E;
constexpr char Underline = 0x1F;
constexpr char CtcpMark = 0x01;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of a run of up to `most` characters matching `accepts` at `at`,
// all-or-nothing when `exact` is set.
template <typename Accepts>
std::size_t runAt(std::string_view text, std::size_t at, std::size_t most, bool exact, Accepts accepts) {
    std::size_t length = 0;
    while (length < most && at + length < text.size() && accepts(text[at + length])) ++length;
    // With exact set, a short run counts as none: "\x04abc" finds three hex digits of six, so
    // nothing is skipped and "abc" stays in the text.
    return exact && length != most ? 0 : length;
}

// Skips the "fg[,bg]" after a colour code; `digits` says how many characters
// a colour has at most (two decimal digits) or exactly (six hex digits).
std::size_t colourEnd(std::string_view text, std::size_t at, std::size_t digits, bool exact,
                      bool (*accepts)(char)) {
    const std::size_t fg = runAt(text, at, digits, exact, accepts);
    if (fg == 0) return at;
    at += fg;
    // A comma with no colour after it stays in the text: "\x0312,x" skips "12" and keeps ",x".
    if (at < text.size() && text[at] == ',') {
        const std::size_t bg = runAt(text, at + 1, digits, exact, accepts);
        if (bg > 0) at += 1 + bg;
    }
    return at;
}

bool isFormatting(char c) {
    return c == Bold || c == Reset || c == Monospace || c == Reverse || c == Italic ||
           c == Strikethrough || c == Underline;
}

}  // namespace

std::string plainText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        if (c == Colour)
            i = colourEnd(text, i, 2, false, isDigit);
        else if (c == HexColour)
            i = colourEnd(text, i, 6, true, isHexDigit);
        else if (isFormatting(c))
            continue;
        else
            out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
    return out;
}

std::optional<Ctcp> parseCtcp(std::string_view text) {
    if (text.size() < 2 || text.front() != CtcpMark) return std::nullopt;
    text.remove_prefix(1);
    // Size at least 2 leaves text non-empty here; "\x01\x01" yields an empty verb.
    if (text.back() == CtcpMark) text.remove_suffix(1);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return Ctcp{text, {}};
    return Ctcp{text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace wadapi
