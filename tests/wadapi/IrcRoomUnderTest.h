#pragma once
// The library's irc room as the program uses it: libwadapi.so loaded at run
// time behind a ChatLink, with the WADAPI_* settings set for one test only
// (and no settings file of the person running the tests in the way).

#include "chat/ChatLink.h"
#include "chat/WadapiLibrary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

// The library's settings for one test; none of them outlives it.
class LibrarySettings {
public:
    LibrarySettings();
    ~LibrarySettings();
    LibrarySettings(const LibrarySettings&) = delete;
    LibrarySettings& operator=(const LibrarySettings&) = delete;

    void set(const char* name, const QByteArray& value) { qputenv(name, value); }
    // Where the settings file is looked for first ($XDG_CONFIG_HOME/quorvane/).
    QString userConfigFolder() const { return configHome_.filePath("quorvane"); }

private:
    static void clear();
    QTemporaryDir configHome_;
};

class IrcRoomUnderTest {
public:
    LibrarySettings settings;

    IrcRoomUnderTest(const QByteArray& url, const QByteArray& nick);
    ~IrcRoomUnderTest();

    bool start();
    void stop();
    ChatLink& link() { return *link_; }

    // One fetch as the poll makes it, split into lines.
    QStringList lines();
    // Fetches until the chat text holds this line; false if it never comes.
    bool waitForLine(const QString& line);
    void send(const QString& target, const QString& text) { link_->SendToUser(target, text); }

private:
    std::unique_ptr<ChatLink> link_;
};

QByteArray ircUrl(std::uint16_t port, const char* channel = "#bingo");
