#pragma once
// Names for the numeric replies the IRC layer reads, as the server sends
// them (three digits, compared as text). From RFC 1459/2812, the ISUPPORT
// draft and IRCv3 SASL authentication; only the ones we act on.

#include <string_view>

namespace wadapi::numeric {

inline constexpr std::string_view RplWelcome = "001";
inline constexpr std::string_view RplISupport = "005";
inline constexpr std::string_view RplNamReply = "353";

inline constexpr std::string_view ErrNoSuchChannel = "403";
inline constexpr std::string_view ErrTooManyChannels = "405";
inline constexpr std::string_view ErrErroneusNickname = "432";
inline constexpr std::string_view ErrNicknameInUse = "433";
inline constexpr std::string_view ErrNickCollision = "436";
inline constexpr std::string_view ErrUnavailResource = "437";
inline constexpr std::string_view ErrPasswdMismatch = "464";
inline constexpr std::string_view ErrYoureBannedCreep = "465";
inline constexpr std::string_view ErrChannelIsFull = "471";
inline constexpr std::string_view ErrInviteOnlyChan = "473";
inline constexpr std::string_view ErrBannedFromChan = "474";
inline constexpr std::string_view ErrBadChannelKey = "475";

inline constexpr std::string_view RplLoggedIn = "900";
inline constexpr std::string_view ErrNickLocked = "902";
inline constexpr std::string_view RplSaslSuccess = "903";
inline constexpr std::string_view ErrSaslFail = "904";
inline constexpr std::string_view ErrSaslTooLong = "905";
inline constexpr std::string_view ErrSaslAborted = "906";
inline constexpr std::string_view ErrSaslAlready = "907";
inline constexpr std::string_view RplSaslMechs = "908";

}  // namespace wadapi::numeric
