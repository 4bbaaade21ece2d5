// Starting the library in the irc room through the real libwadapi.so: a bad
// setting keeps the link down and WadapiLastError says why; the settings
// file stands in for variables, and variables win over it.

#include "IrcRoomUnderTest.h"
#include "LoopbackSocket.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>

#include <unistd.h>

namespace {

// The optional export, resolved as a program that knows of it would.
QString lastError() {
    QLibrary library(QUORVANE_RUNTIME_DIR "/wadapi");
    using LastError = const char* (*)();
    const auto function = reinterpret_cast<LastError>(library.resolve("WadapiLastError"));
    return function ? QString::fromUtf8(function()) : QStringLiteral("<not exported>");
}

struct StartCase {
    const char* name;
    QByteArray url;
    QByteArray nick;
    const char* error;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class BadIrcStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(BadIrcStart, FailsAndSaysWhy) {
    IrcRoomUnderTest room(GetParam().url, GetParam().nick);

    EXPECT_FALSE(room.start());
    EXPECT_EQ(lastError(), GetParam().error);
    EXPECT_TRUE(room.lines().isEmpty());
    EXPECT_EQ(room.link().DapiStatus(), "-1");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BadIrcStart,
    ::testing::Values(StartCase{"NoChannel", "irc://127.0.0.1:6667", "player", "WADAPI_IRC_URL: missing channel"},
                      StartCase{"NoNick", "irc://127.0.0.1:6667/#bingo", "",
                                "WADAPI_IRC_NICK: missing (the name to use in the chat)"},
                      StartCase{"NoUrl", "", "player",
                                "WADAPI_IRC_URL: missing (e.g. ircs://irc.example.net:6697/#bingo)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WadapiStart, UnknownRoomAndUnreadableCertificatesAreReported) {
    IrcRoomUnderTest room(ircUrl(6667), "player");
    room.settings.set("WADAPI_ROOM", "foo");
    EXPECT_FALSE(room.start());
    EXPECT_EQ(lastError(), "unknown room \"foo\" (use demo, file or irc)");

    room.settings.set("WADAPI_ROOM", "irc");
    room.settings.set("WADAPI_IRC_URL", "ircs://127.0.0.1:6697/#bingo");
    room.settings.set("WADAPI_IRC_CA_FILE", "/nonexistent/ca.pem");
    EXPECT_FALSE(room.start());
    EXPECT_TRUE(lastError().startsWith("WADAPI_IRC_CA_FILE: cannot load \"/nonexistent/ca.pem\"")) << lastError().toStdString();
}

TEST(WadapiStart, SuccessLeavesNoError) {
    loopback::Listener silent;
    IrcRoomUnderTest room(ircUrl(6667), "player");
    room.settings.set("WADAPI_ROOM", "mars");
    ASSERT_FALSE(room.start());
    room.settings.set("WADAPI_ROOM", "irc");
    room.settings.set("WADAPI_IRC_URL", ircUrl(silent.port()));

    EXPECT_TRUE(room.start());
    EXPECT_EQ(lastError(), "");
}

class SettingsFile : public ::testing::Test {
protected:
    loopback::Listener silent;
    IrcRoomUnderTest room{"", ""};

    void writeSettingsFile(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(room.settings.userConfigFolder()));
        QFile file(room.settings.userConfigFolder() + "/wadapi.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(SettingsFile, StandsInForVariablesThatAreNotSet) {
    qunsetenv("WADAPI_ROOM");
    qunsetenv("WADAPI_IRC_URL");
    qunsetenv("WADAPI_IRC_NICK");
    writeSettingsFile("# Quorvane on IRC\nWADAPI_ROOM = irc\nWADAPI_IRC_URL = " + ircUrl(silent.port()) +
                      "\nWADAPI_IRC_NICK = player\n");

    EXPECT_TRUE(room.start());
    EXPECT_EQ(lastError(), "");
}

TEST_F(SettingsFile, VariablesWinOverTheFile) {
    room.settings.set("WADAPI_IRC_URL", "irc://127.0.0.1/");  // no channel: must fail
    room.settings.set("WADAPI_IRC_NICK", "player");
    writeSettingsFile("WADAPI_IRC_URL = " + ircUrl(silent.port()) + "\n");

    EXPECT_FALSE(room.start());
    EXPECT_EQ(lastError(), "WADAPI_IRC_URL: missing channel");
}

TEST_F(SettingsFile, BadLineKeepsTheLinkDownAndNamesTheFile) {
    room.settings.set("WADAPI_IRC_URL", ircUrl(silent.port()));
    room.settings.set("WADAPI_IRC_NICK", "player");
    writeSettingsFile("WADAPI_IRC_NIK = player\n");

    EXPECT_FALSE(room.start());
    EXPECT_EQ(lastError(), room.settings.userConfigFolder() + "/wadapi.conf: line 1: unknown key \"WADAPI_IRC_NIK\"");
}

}  // namespace
