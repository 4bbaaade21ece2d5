// Starting the library in the irc room through the real libwadapi.so: a bad
// setting keeps the link down and WadapiLastError says why; the settings
// file stands in for variables, and variables win over it. The irc room's
// module is loaded only from the library's own folder, and a missing or
// broken one is reported.

#include "IrcRoomUnderTest.h"
#include "LoopbackSocket.h"
#include "chat/WadapiLibrary.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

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

// What stands beside a copy of libwadapi.so in place of the irc room's module.
struct ModuleCase {
    const char* name;
    // Bytes of the module file, or nullptr for none; "<library>" for a copy of
    // libwadapi.so, a sound library that lacks the module's entry point.
    const char* module;
    const char* reason;
};

void PrintTo(const ModuleCase& c, std::ostream* out) { *out << c.name; }

class BadIrcModule : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(BadIrcModule, KeepsTheLinkDownAndSaysWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString library = QStringLiteral(QUORVANE_RUNTIME_DIR "/libwadapi.so");
    ASSERT_TRUE(QFile::copy(library, folder.filePath("libwadapi.so")));
    const QString module = folder.filePath("libwadapi-irc.so");
    if (GetParam().module == QByteArray("<library>")) {
        ASSERT_TRUE(QFile::copy(library, module));
    } else if (GetParam().module) {
        QFile file(module);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().module);
    }
    loopback::Listener silent;
    LibrarySettings settings;
    settings.set("WADAPI_ROOM", "irc");
    settings.set("WADAPI_IRC_URL", ircUrl(silent.port()));
    settings.set("WADAPI_IRC_NICK", "player");

    WadapiLibrary copy(folder.path());
    ASSERT_TRUE(copy.isLoaded()) << copy.errorString().toStdString();
    EXPECT_NE(copy.InitDDE("Quorvane", nullptr, nullptr, nullptr), 0);
    // Only the module beside this copy is tried, by its full path: never the
    // build's good one, nor one found on a search path.
    const QString reason = copy.lastFailureReason();
    EXPECT_TRUE(reason.startsWith("the IRC room module libwadapi-irc.so could not be loaded: " + module))
        << reason.toStdString();
    EXPECT_TRUE(reason.contains(GetParam().reason)) << reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Module, BadIrcModule,
    ::testing::Values(ModuleCase{"Missing", nullptr, "No such file"},
                      ModuleCase{"NotALibrary",
                                 "This file stands where the module should be, but it holds text, not code.\n",
                                 "invalid ELF header"},
                      ModuleCase{"NoEntryPoint", "<library>", "undefined symbol: wadapi_irc_open_room"}),
    [](const auto& info) { return std::string(info.param.name); });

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

// As ssh treats a private key: a settings file with a password in it that
// others can read is refused, and the reason names the file and its mode.
TEST_F(SettingsFile, PasswordOthersCanReadIsRefusedWithTheReason) {
    room.settings.set("WADAPI_IRC_URL", ircUrl(silent.port()));
    room.settings.set("WADAPI_IRC_NICK", "player");
    const QString path = room.settings.userConfigFolder() + "/wadapi.conf";
    for (const char* key : {"WADAPI_IRC_PASSWORD", "WADAPI_IRC_SASL_PASSWORD"}) {
        writeSettingsFile(QByteArray(key) + " = hunter2\n");
        for (const auto& [mode, refused] : {std::pair{0644, true}, std::pair{0640, true}, std::pair{0600, false}}) {
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            EXPECT_EQ(room.start(), !refused) << key << " " << std::oct << mode;
            if (refused) {
                EXPECT_EQ(lastError(), path + ": holds a password but other users can read it (mode 0" +
                                           QString::number(mode, 8) + "); run chmod 600 " + path);
            }
            EXPECT_FALSE(lastError().contains("hunter2"));
            room.stop();
        }
    }
}

}  // namespace
