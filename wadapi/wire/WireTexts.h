#pragma once
// The words the chat library, the player's program and the host exchange,
// each spelled once: the status texts every operation ends with, the command
// codes, how private lines show in the chat text, and the fixed bingo
// phrases that travel through the chat. All are Windows-1252 bytes as they
// cross the library's interface; none is ever translated or reworded.

#include <cstdint>
#include <string_view>

namespace wire {

// Status texts, reported through the status callback after each operation.
inline constexpr std::string_view kStatusDone = "0";
// The link is down, or the operation failed in a way another try won't mend.
inline constexpr std::string_view kStatusFailed = "-1";
// Busy: try the same operation again later.
inline constexpr std::string_view kStatusBusy = "6";
// The program must register (DapiRegister) before trying again.
inline constexpr std::string_view kStatusRegisterAgain = "10";

// DapiCommunicate's command that delivers a text to one chat user.
inline constexpr std::int16_t kCommandSendToUser = 2;

// Lines of the chat text are separated by CR LF.
inline constexpr std::string_view kLineBreak = "\r\n";
// A private line in the chat text: "ESP from <nick>: <text>" for one that
// reached us, "ESP to <nick>: <text>" for one we sent.
inline constexpr std::string_view kPrivateFromPrefix = "ESP from ";
inline constexpr std::string_view kPrivateToPrefix = "ESP to ";
// What follows the nick of a speaker or a private line's partner.
inline constexpr std::string_view kSpeakerSeparator = ": ";

// Said by the host when a game starts; players take its speaker as the host.
inline constexpr std::string_view kNewGameAnnouncement = "*** Starting New Game ***";
// Sent privately to the host by a player whose card is complete.
inline constexpr std::string_view kBingoClaim = "*** BINGO ***";
inline constexpr std::string_view kJackpotClaim = "*** JACKPOT ***";
// Starts a card registration sent privately to the host: "B¡ngo " with the
// inverted exclamation mark as the Windows-1252 byte 0xA1, followed by the 25
// two-digit number texts column by column, the free centre written "99".
inline constexpr std::string_view kRegistrationPrefix = "B\xA1ngo ";
inline constexpr std::string_view kFreeCentreText = "99";

}  // namespace wire
