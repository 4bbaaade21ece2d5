#pragma once
// The C interface of the chat library: the five operations a chat program
// calls and the three callbacks through which the library reports back.
// Strings passed in are NUL-terminated Windows-1252 bytes; strings passed to
// a callback are length-prefixed (a 32-bit byte count stands just before the
// first byte, and a NUL follows the last).

#include "WireCallbacks.h"

#include <cstdint>

// The library is built with hidden symbols; these are its interface.
#define WADAPI_EXPORT __attribute__((visibility("default")))

extern "C" {
// Brings the link up with the program's callbacks; 0 means it is up.
WADAPI_EXPORT std::int16_t InitDDE(const char* appName, WadapiStatusCallback status,
                                   WadapiMessageCallback message, WadapiTextCallback text);
// Takes the link down; calling it again does nothing harmful.
WADAPI_EXPORT void KillDDE();
WADAPI_EXPORT void DapiRegister(const char* appName);
// Command 2 (wire::kCommandSendToUser) delivers text to the chat user named target.
WADAPI_EXPORT void DapiCommunicate(const char* appName, std::int16_t command, const char* target,
                                   const char* text);
// Delivers the whole chat text through the text callback.
WADAPI_EXPORT void DapiGetAllText(const char* appName);
// Optional: delivers through the text callback only the chat text after its
// first `from` bytes, when those are the bytes this link delivered before (the
// room has only added to its text since), and answers 1. Answers 0, without
// calling the text callback, when the room cut or replaced its text since or
// the operation failed (the status says which; ask for the whole text then),
// and -1, reporting "0", when the room cannot tell (don't ask again until the
// next InitDDE).
WADAPI_EXPORT std::int16_t DapiGetTextSince(const char* appName, std::int64_t from);
// Optional: why the last InitDDE failed, in UTF-8 (e.g. "WADAPI_IRC_URL:
// missing channel"); empty when it succeeded. Valid until the next InitDDE.
WADAPI_EXPORT const char* WadapiLastError(void);
// Optional: what the room is doing, in UTF-8 fields separated by tabs, the
// first naming the state: "demo", "file", "connecting<TAB>host",
// "joined<TAB>#channel<TAB>nick", "lost<TAB>reason<TAB>seconds to the next
// try", "untrusted<TAB>reason<TAB>seconds" (a certificate not trusted) or
// "stopped<TAB>reason" (the link is down, or stopped for a reason no retry
// mends). Valid until the next call of any operation.
WADAPI_EXPORT const char* WadapiRoomState(void);
// Optional: the id (above 0) of the message the last DapiCommunicate took;
// 0 when it took none.
WADAPI_EXPORT std::int64_t WadapiLastMessage(void);
// Optional: what became of a message WadapiLastMessage named: 1 written to
// the chat (a room without a network delivers at once), 0 still waiting in
// the library's queue (the link is down, or flood control spaces it), -1
// dropped (too many waiting, or KillDDE took the link down before it left)
// or an id not known (never given, or long ago).
WADAPI_EXPORT std::int16_t WadapiMessageState(std::int64_t id);
// Optional: a password for the next InitDDE, in UTF-8, held in memory only
// and never written anywhere: kind 0 the server password (as
// WADAPI_IRC_PASSWORD), kind 1 the account's (as WADAPI_IRC_SASL_PASSWORD).
// NULL or "" clears it. A variable set in the environment wins over it; it
// wins over a settings file. Other kinds are ignored.
WADAPI_EXPORT void WadapiSetPassword(std::int16_t kind, const char* utf8);
}
