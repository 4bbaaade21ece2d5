#pragma once
// The text of a chat message as IRC clients dress it: formatting codes
// (colour, bold, italic, reset and the like) and CTCP requests such as
// "/me" actions.

#include <optional>
#include <string>
#include <string_view>

namespace wadapi {

// The text without formatting codes; any other control character becomes a
// blank, so nothing that ends or cuts a line can reach the chat text.
std::string plainText(std::string_view text);

// What a CTCP request ("\x01VERB args\x01") looks like, taken apart.
struct Ctcp {
    std::string_view verb;
    std::string_view argument;
};
// nullopt when the text is an ordinary message.
std::optional<Ctcp> parseCtcp(std::string_view text);

}  // namespace wadapi
