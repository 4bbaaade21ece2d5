#pragma once
// The five operations of the chat library that the chat link relies on, as
// an interface, so the link can run over the real shared library or a test
// double. Strings cross this border as Windows-1252 bytes.

#include "WireCallbacks.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

// Callbacks the library calls on the calling thread, inside the operation
// that causes them. Each string is a length-prefixed byte string: the 32-bit
// byte count stands just before the first byte.
using DapiStatusCallback = WadapiStatusCallback;
using DapiMessageCallback = WadapiMessageCallback;
using DapiTextCallback = WadapiTextCallback;

class ChatLibrary {
public:
    virtual ~ChatLibrary() = default;
    virtual std::int16_t InitDDE(const QByteArray& appName, DapiStatusCallback status,
                                 DapiMessageCallback message, DapiTextCallback text) = 0;
    virtual void KillDDE() = 0;
    virtual void DapiRegister(const QByteArray& appName) = 0;
    virtual void DapiCommunicate(const QByteArray& appName, std::int16_t command,
                                 const QByteArray& target, const QByteArray& text) = 0;
    virtual void DapiGetAllText(const QByteArray& appName) = 0;
    // The optional WadapiRoomState: what the room is doing, in the library's
    // words; nullopt from a library that does not offer it.
    virtual std::optional<QByteArray> WadapiRoomState() { return std::nullopt; }
};
