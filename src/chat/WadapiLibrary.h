#pragma once
// The chat library as the program uses it: "wadapi" loaded by name at run
// time from a given folder (the program's own), never linked. When the file
// or one of its five operations is missing, errorString() says which, and the
// link cannot start (InitDDE answers non-zero, the rest do nothing). The
// optional exports (WadapiLastError, WadapiRoomState, WadapiLastMessage,
// WadapiMessageState, WadapiSetPassword) are used when the
// library has them; a library without them works as before.

#include "chat/ChatLibrary.h"

#include <QLibrary>
#include <QString>

class WadapiLibrary : public ChatLibrary {
public:
    // InitDDE's answer when the library could not be loaded.
    static constexpr std::int16_t NotLoaded = -1;

    explicit WadapiLibrary(const QString& folder);

    bool isLoaded() const { return errorString_.isEmpty(); }
    QString errorString() const { return errorString_; }
    // Why the last InitDDE failed, in the library's words, when the library
    // offers the optional WadapiLastError (UTF-8); empty otherwise.
    QString lastFailureReason() const override;

    std::int16_t InitDDE(const QByteArray& appName, DapiStatusCallback status,
                         DapiMessageCallback message, DapiTextCallback text) override;
    void KillDDE() override;
    void DapiRegister(const QByteArray& appName) override;
    void DapiCommunicate(const QByteArray& appName, std::int16_t command, const QByteArray& target,
                         const QByteArray& text) override;
    void DapiGetAllText(const QByteArray& appName) override;
    // When the library offers the optional DapiGetTextSince.
    std::int16_t DapiGetTextSince(const QByteArray& appName, std::int64_t from) override;
    std::optional<QByteArray> WadapiRoomState() override;
    std::optional<std::int64_t> WadapiLastMessage() override;
    std::int16_t WadapiMessageState(std::int64_t id) override;
    bool WadapiSetPassword(std::int16_t kind, const QByteArray& utf8) override;

private:
    using InitFunction = std::int16_t (*)(const char*, DapiStatusCallback, DapiMessageCallback,
                                          DapiTextCallback);
    using KillFunction = void (*)();
    using AppFunction = void (*)(const char*);
    using CommunicateFunction = void (*)(const char*, std::int16_t, const char*, const char*);
    using TextFunction = const char* (*)();
    using TextSinceFunction = std::int16_t (*)(const char*, std::int64_t);
    using LastMessageFunction = std::int64_t (*)();
    using MessageStateFunction = std::int16_t (*)(std::int64_t);
    using SetPasswordFunction = void (*)(std::int16_t, const char*);

    bool load();
    template <typename Function>
    bool resolve(const char* name, Function& function);

    QLibrary library_;
    QString errorString_;
    InitFunction init_ = nullptr;
    KillFunction kill_ = nullptr;
    AppFunction register_ = nullptr;
    CommunicateFunction communicate_ = nullptr;
    AppFunction getAllText_ = nullptr;
    TextFunction lastError_ = nullptr;  // optional
    TextFunction roomState_ = nullptr;  // optional
    TextSinceFunction textSince_ = nullptr;  // optional
    LastMessageFunction lastMessage_ = nullptr;  // optional
    MessageStateFunction messageState_ = nullptr;  // optional
    SetPasswordFunction setPassword_ = nullptr;  // optional
};
