#pragma once
// What stands behind the link: a chat room that shows its whole text and
// takes the messages the program sends.

#include "PrefixedText.h"
#include "RoomState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace wadapi {

class Room {
public:
    virtual ~Room() = default;
    // The whole chat text as of now, lines joined by CR LF; nullptr when it
    // cannot be read.
    virtual const PrefixedText* allText() = 0;
    // What became of a message the room took, told once, on any thread:
    // true when it was written to the chat, false when it never will be.
    using MessageFate = std::function<void(bool written)>;
    // Delivers text to the chat user named target; false (and fate never
    // told) when the room refused it.
    virtual bool send(std::string_view target, std::string_view text, MessageFate fate) = 0;
    // True while the room answers every operation "busy" and does nothing.
    virtual bool busy() const { return false; }
    // Changes whenever the text changes other than by lines added at its
    // end (its front cut, say); none when the room cannot tell.
    virtual std::optional<std::uint64_t> lineage() const { return std::nullopt; }
    // What a room on the network is doing; rooms without one have nothing
    // to tell beyond their kind.
    virtual std::optional<RoomState> state() const { return std::nullopt; }
};

}  // namespace wadapi
