#pragma once
// The five operations of the chat library that the chat link relies on, as
// an interface, so the link can run over the real shared library or a test
// double. Strings cross this border as Windows-1252 bytes.

#include "WireCallbacks.h"

#include <QByteArray>
#include <QString>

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

    // Answers of the optional DapiGetTextSince.
    static constexpr std::int16_t TextSinceDelivered = 1;     // the bytes after `from` came
    static constexpr std::int16_t TextSinceNotDelivered = 0;  // ask for the whole text
    static constexpr std::int16_t TextSinceNotOffered = -1;   // don't ask again
    // Delivers the chat text after its first `from` bytes through the text
    // callback when those are the bytes delivered before. A library without
    // the operation answers TextSinceNotOffered.
    virtual std::int16_t DapiGetTextSince(const QByteArray& appName, std::int64_t from) {
        static_cast<void>(appName);
        static_cast<void>(from);
        return TextSinceNotOffered;
    }
    // The optional WadapiRoomState: what the room is doing, in the library's
    // words; nullopt from a library that does not offer it.
    virtual std::optional<QByteArray> WadapiRoomState() { return std::nullopt; }
    // Why the last InitDDE failed, in the library's words (its optional
    // WadapiLastError); empty when it does not say.
    virtual QString lastFailureReason() const { return {}; }

    // Answers of the optional WadapiMessageState.
    static constexpr std::int16_t MessageWritten = 1;   // it has left for the chat
    static constexpr std::int16_t MessageWaiting = 0;   // it waits in the library's queue
    static constexpr std::int16_t MessageDropped = -1;  // it will never go out (or is unknown)
    // The optional WadapiLastMessage: the id of the message the last
    // DapiCommunicate took (0 when it took none); nullopt from a library
    // that does not offer it.
    virtual std::optional<std::int64_t> WadapiLastMessage() { return std::nullopt; }
    // The optional WadapiMessageState of a message WadapiLastMessage named.
    // A library without it delivers at once, as far as anyone can tell.
    virtual std::int16_t WadapiMessageState(std::int64_t id) {
        static_cast<void>(id);
        return MessageWritten;
    }
    // Password kinds of the optional WadapiSetPassword.
    static constexpr std::int16_t ServerPassword = 0;   // PASS: a server, bouncer or token
    static constexpr std::int16_t AccountPassword = 1;  // SASL: a registered nick
    // The optional WadapiSetPassword: a password for the next InitDDE, held
    // in the library's memory only (UTF-8; empty clears it). False from a
    // library that does not offer it.
    virtual bool WadapiSetPassword(std::int16_t kind, const QByteArray& utf8) {
        static_cast<void>(kind);
        static_cast<void>(utf8);
        return false;
    }
};
