#pragma once
// Runs a chat link over the real libwadapi.so, as the program does: the
// WADAPI_* settings are set for one test and cleared after it, and the
// operations the link asks of the library are counted.

#include "chat/ChatLink.h"
#include "chat/WadapiLibrary.h"
#include "textio/Windows1252.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>

// Forwards to the real library and counts each operation asked of it.
class WadapiCountingLibrary : public ChatLibrary {
public:
    int fetches = 0;
    int sends = 0;
    int registrations = 0;
    int textSinceAsks = 0;       // DapiGetTextSince calls
    int textSinceDelivered = 0;  // ... that delivered the new bytes

    std::int16_t InitDDE(const QByteArray& appName, DapiStatusCallback status,
                         DapiMessageCallback message, DapiTextCallback text) override {
        return real_.InitDDE(appName, status, message, text);
    }
    void KillDDE() override { real_.KillDDE(); }
    void DapiRegister(const QByteArray& appName) override {
        ++registrations;
        real_.DapiRegister(appName);
    }
    void DapiCommunicate(const QByteArray& appName, std::int16_t command, const QByteArray& target,
                         const QByteArray& text) override {
        ++sends;
        real_.DapiCommunicate(appName, command, target, text);
    }
    void DapiGetAllText(const QByteArray& appName) override {
        ++fetches;
        real_.DapiGetAllText(appName);
    }
    std::int16_t DapiGetTextSince(const QByteArray& appName, std::int64_t from) override {
        ++textSinceAsks;
        const std::int16_t answer = real_.DapiGetTextSince(appName, from);
        textSinceDelivered += answer == TextSinceDelivered;
        return answer;
    }

private:
    WadapiLibrary real_{QUORVANE_RUNTIME_DIR};
};

// The library's settings for one test; none of them outlives it.
class WadapiSettings {
public:
    WadapiSettings() { clear(); }
    ~WadapiSettings() { clear(); }
    WadapiSettings(const WadapiSettings&) = delete;
    WadapiSettings& operator=(const WadapiSettings&) = delete;

    void set(const char* name, const QByteArray& value) { qputenv(name, value); }

private:
    static void clear() {
        for (const char* name : {"WADAPI_ROOM", "WADAPI_TRANSCRIPT", "WADAPI_OUTBOX", "WADAPI_PACE",
                                 "WADAPI_ECHO", "WADAPI_INIT_RESULT", "WADAPI_STATUS_SCRIPT",
                                 "WADAPI_BUSY_FLAG"})
            qunsetenv(name);
    }
};

// A chat link over the real library, in a file room kept in a fresh folder.
class WadapiFileRoom {
public:
    WadapiSettings settings;
    TempFolder folder;

    WadapiFileRoom() {
        settings.set("WADAPI_ROOM", "file");
        settings.set("WADAPI_TRANSCRIPT", folder.file("transcript.txt").toLocal8Bit());
        settings.set("WADAPI_OUTBOX", folder.file("outbox.txt").toLocal8Bit());
    }

    // Settings must be in place before this: InitDDE reads them.
    bool startLink() {
        auto library = std::make_unique<WadapiCountingLibrary>();
        counts_ = library.get();
        link_ = std::make_unique<ChatLink>(std::move(library));
        return link_->start();
    }
    ChatLink& link() { return *link_; }
    const WadapiCountingLibrary& counts() const { return *counts_; }

    void writeTranscript(const QByteArray& bytes) const { folder.writeBytes("transcript.txt", bytes); }
    QByteArray outbox() const { return folder.readBytes("outbox.txt"); }

    // A fetch as the poll makes it: the transcript cleared first.
    QString fetch() {
        link_->ClearTranscript();
        link_->FetchAllText();
        return windows1252::decode(link_->Transcript());
    }

private:
    WadapiCountingLibrary* counts_ = nullptr;
    std::unique_ptr<ChatLink> link_;
};
