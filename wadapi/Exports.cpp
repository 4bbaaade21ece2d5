// The exported C operations: each forwards to the process's one link.
#include "Link.h"
#include "wadapi.h"

#include <string_view>

namespace {

// A null pointer from the caller becomes an empty view, so a missing target or text is read as
// empty rather than dereferenced.
std::string_view bytes(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

extern "C" {

// The first argument, like the name argument of every other export here, is ignored; only the
// three callbacks reach the link, and its result is returned unchanged.
WADAPI_EXPORT std::int16_t InitDDE(const char*, WadapiStatusCallback status,
                                   WadapiMessageCallback message, WadapiTextCallback text) {
    return wadapi::Link::instance().init(status, message, text);
}

WADAPI_EXPORT void KillDDE() { wadapi::Link::instance().kill(); }

WADAPI_EXPORT void DapiRegister(const char*) {
    wadapi::Link::instance().registerApp();
}

// The command number is passed on as is; target and text go through bytes, so null pointers arrive
// as empty views.
WADAPI_EXPORT void DapiCommunicate(const char*, std::int16_t command, const char* target,
                                   const char* text) {
    wadapi::Link::instance().communicate(command, bytes(target), bytes(text));
}

WADAPI_EXPORT void DapiGetAllText(const char*) {
    wadapi::Link::instance().getAllText();
}

WADAPI_EXPORT std::int16_t DapiGetTextSince(const char*, std::int64_t from) {
    return wadapi::Link::instance().getTextSince(from);
}

WADAPI_EXPORT const char* WadapiLastError() { return wadapi::Link::instance().lastError().c_str(); }

WADAPI_EXPORT const char* WadapiRoomState() { return wadapi::Link::instance().roomState().c_str(); }

// The link's unsigned id is cast to the signed 64-bit type the C interface uses.
WADAPI_EXPORT std::int64_t WadapiLastMessage() {
    return static_cast<std::int64_t>(wadapi::Link::instance().lastMessage());
}

WADAPI_EXPORT std::int16_t WadapiMessageState(std::int64_t id) {
    using State = wadapi::MessageStates::State;
    // A zero or negative id cannot name any message, so it is answered Dropped without asking the
    // link or casting it to unsigned.
    if (id <= 0) return static_cast<std::int16_t>(State::Dropped);
    return static_cast<std::int16_t>(wadapi::Link::instance().messageState(static_cast<std::uint64_t>(id)));
}

WADAPI_EXPORT void WadapiSetPassword(std::int16_t kind, const char* utf8) {
    // Kind 0 is the server password and 1 the account password; any other kind returns without
    // touching the link. The UTF-8 text is copied, with null taken as empty.
    constexpr std::int16_t ServerPassword = 0, AccountPassword = 1;
    if (kind != ServerPassword && kind != AccountPassword) return;
    wadapi::Link::instance().setPassword(kind == ServerPassword ? wadapi::PasswordKind::Server
                                                                : wadapi::PasswordKind::Account,
                                         std::string(bytes(utf8)));
}
}
