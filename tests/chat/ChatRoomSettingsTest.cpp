// The chat room's settings file as the Chat Room dialog writes it: what the
// player wrote by hand survives, passwords never land in it, only its owner
// can read it, the environment's settings are reported as winning, and the
// IRC address and pinned certificates come out as the library reads them.

#include "chat/ChatRoomSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

// Each test gets its own TempFolder, so the settings file it writes and reads back sits in a
// folder no other test touches.
class ChatRoomSettingsTest : public ::testing::Test {
protected:
    // Builds a new ChatRoomSettings over the fixture's folder and loads it, so each call reads the
    // file as last saved. A failed load only reports its error text and does not stop the test, so
    // the caller still gets back whatever was loaded.
    ChatRoomSettings loaded() const {
        ChatRoomSettings settings(folder.path());
        EXPECT_TRUE(settings.load()) << settings.error().toStdString();
        return settings;
    }
    // Raw bytes are compared so that line endings, quoting and line order are checked exactly.
    QByteArray fileBytes() const { return folder.readBytes(QStringLiteral("wadapi.conf")); }

    TempFolder folder;
};

// The file mixes CR LF and LF endings, and the saved file has LF only. The nick appears twice:
// reading takes the later value, while saving puts the new value on the first line and drops the
// second. The comment, the blank line, the unknown key and the non-setting line keep their places.
// A key that was not in the file is added at the end.
TEST_F(ChatRoomSettingsTest, KeepsCommentsUnknownKeysAndOrderWhileChangingValuesInPlace) {
    folder.writeBytes(QStringLiteral("wadapi.conf"),
                      "# my room\r\n"
                      "WADAPI_ROOM = demo\r\n"
                      "\r\n"
                      "WADAPI_SOMETHING_NEW = kept\n"
                      "WADAPI_IRC_NICK = Old\n"
                      "not a setting at all\n"
                      "WADAPI_IRC_NICK = Older\n"
                      "WADAPI_IRC_RATE = 0.5\n");
    ChatRoomSettings settings = loaded();
    EXPECT_EQ(settings.value(roomkey::Nick), "Older");  // the last line wins, as in the library

    ASSERT_TRUE(settings.setValue(roomkey::Room, QStringLiteral("irc")));
    ASSERT_TRUE(settings.setValue(roomkey::Nick, QStringLiteral("LuckyLou")));
    // Blanks at both ends force quotes on writing, as the expected bytes show.
    ASSERT_TRUE(settings.setValue(roomkey::AlternativeNick, QStringLiteral(" Lou ")));
    ASSERT_TRUE(settings.setValue(roomkey::IrcUrl, QString()));  // empty: nothing written
    ASSERT_TRUE(settings.save()) << settings.error().toStdString();

    EXPECT_EQ(fileBytes(),
              "# my room\n"
              "WADAPI_ROOM = irc\n"
              "\n"
              "WADAPI_SOMETHING_NEW = kept\n"
              "WADAPI_IRC_NICK = LuckyLou\n"
              "not a setting at all\n"
              "WADAPI_IRC_RATE = 0.5\n"
              "WADAPI_IRC_ALT_NICK = \" Lou \"\n");
    // Reading the quoted line back gives the value with its blanks and without the quotes.
    EXPECT_EQ(loaded().value(roomkey::AlternativeNick), " Lou ");
}

// The file starts out readable by group and others, but after the save only the owner may read or
// write it. So saving sets the permissions and does not keep the ones already there.
TEST_F(ChatRoomSettingsTest, IsWrittenReadableByItsOwnerAloneEvenOverAnOpenFile) {
    folder.writeBytes(QStringLiteral("wadapi.conf"), "WADAPI_ROOM = demo\n");
    QFile::setPermissions(folder.file(QStringLiteral("wadapi.conf")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
    ChatRoomSettings settings = loaded();
    settings.setValue(roomkey::Room, QStringLiteral("irc"));
    ASSERT_TRUE(settings.save());

    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("wadapi.conf"))).permissions() & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// A folder two levels deep that does not exist yet still loads, as an empty file, and saving
// creates it. A path below a regular file can never become a folder, so that save fails and
// error() is not empty.
TEST_F(ChatRoomSettingsTest, CreatesItsFolderAndReportsAFolderItCannotWrite) {
    ChatRoomSettings fresh(folder.file(QStringLiteral("config/quorvane")));
    ASSERT_TRUE(fresh.load());
    fresh.setValue(roomkey::Room, QStringLiteral("demo"));
    EXPECT_TRUE(fresh.save());
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("config/quorvane/wadapi.conf"))));

    folder.writeBytes(QStringLiteral("plain-file"), "x");
    ChatRoomSettings blocked(folder.file(QStringLiteral("plain-file/quorvane")));
    blocked.setValue(roomkey::Room, QStringLiteral("demo"));
    EXPECT_FALSE(blocked.save());
    EXPECT_FALSE(blocked.error().isEmpty());
}

// setValue returns false for both password keys, so the password lines stay exactly as read.
// removePassword drops only the line of the password key it is given, and removing a key that is
// not a password leaves its line alone. holdsPassword turns false once both passwords are removed,
// even before a save.
TEST_F(ChatRoomSettingsTest, NeverWritesAPasswordAndDropsOnlyTheOnesMovedAway) {
    folder.writeBytes(QStringLiteral("wadapi.conf"),
                      "WADAPI_IRC_PASSWORD = hunter2\nWADAPI_IRC_SASL_PASSWORD = s3cret\nWADAPI_IRC_NICK = Lou\n");
    ChatRoomSettings settings = loaded();
    EXPECT_TRUE(settings.holdsPassword());
    EXPECT_FALSE(settings.setValue(roomkey::ServerPassword, QStringLiteral("other")));
    EXPECT_FALSE(settings.setValue(roomkey::AccountPassword, QStringLiteral("other")));
    // A line break in a value would write a second line that reads back as a setting of its own,
    // so such a value is refused.
    EXPECT_FALSE(settings.setValue(roomkey::Nick, QStringLiteral("Lou\nWADAPI_IRC_PASSWORD = x")));
    ASSERT_TRUE(settings.save());
    // Kept as the player wrote them until they are moved to the secret store.
    EXPECT_EQ(fileBytes(), "WADAPI_IRC_PASSWORD = hunter2\nWADAPI_IRC_SASL_PASSWORD = s3cret\nWADAPI_IRC_NICK = Lou\n");

    settings.removePassword(roomkey::AccountPassword);
    settings.removePassword(roomkey::Nick);  // not a password: stays
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(fileBytes(), "WADAPI_IRC_PASSWORD = hunter2\nWADAPI_IRC_NICK = Lou\n");
    settings.removePassword(roomkey::ServerPassword);
    EXPECT_FALSE(settings.holdsPassword());
}

// environmentOverride reads the process environment directly. effectiveValue takes the override
// when there is one and otherwise the file's value, while value() always gives the file's value.
TEST_F(ChatRoomSettingsTest, ReportsTheSettingsTheEnvironmentGives) {
    folder.writeBytes(QStringLiteral("wadapi.conf"), "WADAPI_IRC_NICK = FromFile\nWADAPI_ROOM = irc\n");
    qputenv("WADAPI_IRC_NICK", "FromEnvironment");
    qputenv("WADAPI_ROOM", "");  // set but empty: the library takes the file's
    const ChatRoomSettings settings = loaded();

    EXPECT_EQ(ChatRoomSettings::environmentOverride(roomkey::Nick), "FromEnvironment");
    EXPECT_EQ(settings.effectiveValue(roomkey::Nick), "FromEnvironment");
    EXPECT_EQ(settings.value(roomkey::Nick), "FromFile");
    EXPECT_EQ(ChatRoomSettings::environmentOverride(roomkey::Room), std::nullopt);
    EXPECT_EQ(settings.effectiveValue(roomkey::Room), "irc");
    // The variables are cleared so later tests in the same process do not inherit them.
    qunsetenv("WADAPI_IRC_NICK");
    qunsetenv("WADAPI_ROOM");
}

// An address to build from, the URL it must build, and the address that reading that URL must give
// back.
struct UrlCase {
    IrcAddress address;
    const char* url;
    IrcAddress readBack;
};

class IrcUrlBuilding : public ::testing::TestWithParam<UrlCase> {};

// Building and reading are checked as a round trip. readBack differs from address only where
// building adds a missing channel prefix, as in the second case, where "bingo" becomes "#bingo".
TEST_P(IrcUrlBuilding, WritesAnAddressTheLibraryReadsBackTheSame) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(BuildIrcUrl(c.address), QString::fromUtf8(c.url));
    EXPECT_EQ(ReadIrcUrl(BuildIrcUrl(c.address)), c.readBack);
}

// The TLS flag picks the ircs or irc scheme, an IPv6 host is put in brackets, a channel starting
// with & keeps that prefix, and % is written as %25 and turned back into % on reading.
INSTANTIATE_TEST_SUITE_P(
    Addresses, IrcUrlBuilding,
    ::testing::Values(
        UrlCase{{"irc.example.net", 6697, true, "#bingo"}, "ircs://irc.example.net:6697/#bingo",
                {"irc.example.net", 6697, true, "#bingo"}},
        UrlCase{{"irc.example.net", 6667, false, "bingo"}, "irc://irc.example.net:6667/#bingo",
                {"irc.example.net", 6667, false, "#bingo"}},
        UrlCase{{"2001:db8::7", 7000, true, "#bingo"}, "ircs://[2001:db8::7]:7000/#bingo",
                {"2001:db8::7", 7000, true, "#bingo"}},
        UrlCase{{"127.0.0.1", 6667, false, "&local"}, "irc://127.0.0.1:6667/&local",
                {"127.0.0.1", 6667, false, "&local"}},
        UrlCase{{"irc.example.net", 6697, true, "#100%bingo"}, "ircs://irc.example.net:6697/#100%25bingo",
                {"irc.example.net", 6697, true, "#100%bingo"}}));

// Refused: a URL with no channel, another scheme, user and password before the host, and a port
// above 65535.
TEST(IrcUrlReading, RefusesWhatTheLibraryRefuses) {
    for (const char* url : {"ircs://irc.example.net:6697/", "http://irc.example.net/#bingo",
                            "ircs://lou:pw@irc.example.net/#bingo", "ircs://irc.example.net:99999/#bingo"})
        EXPECT_EQ(ReadIrcUrl(QString::fromUtf8(url)), std::nullopt) << url;
}

struct PinCase {
    const char* before;  // the list in the file; nullptr: no line
    const char* host;
    int port;
    const char* after;  // FP: the fingerprint pinned
};

class CertificatePinning : public ::testing::TestWithParam<PinCase> {};

// The fingerprint is pinned as 64 lowercase c's and read back as 64 uppercase C's. Entries are
// joined by a bare comma even when the file had ", ". An entry for the same host and port is
// replaced whatever the case of the host, and the new entry goes last with the host spelled as
// given. The same host on another port is a separate entry.
TEST_P(CertificatePinning, AddsOrReplacesTheOneEntryOfThatServer) {
    TempFolder folder;
    const PinCase& c = GetParam();
    if (c.before)
        folder.writeBytes(QStringLiteral("wadapi.conf"), QByteArray("WADAPI_IRC_PINNED_CERT = ") + c.before + "\n");
    ChatRoomSettings settings(folder.path());
    ASSERT_TRUE(settings.load());
    settings.pinCertificate(QString::fromUtf8(c.host), c.port, QString(64, u'c'));
    ASSERT_TRUE(settings.save());

    ChatRoomSettings reread(folder.path());
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.value(roomkey::PinnedCertificates), QString::fromUtf8(c.after).replace(QStringLiteral("FP"), QString(64, u'C')));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CertificatePinning,
    ::testing::Values(PinCase{nullptr, "irc.example.net", 6697, "irc.example.net:6697=FP"},
                      PinCase{"other.net:6697=AA", "irc.example.net", 6697, "other.net:6697=AA,irc.example.net:6697=FP"},
                      PinCase{"irc.example.net:6697=AA, other.net:6697=BB", "IRC.Example.net", 6697,
                              "other.net:6697=BB,IRC.Example.net:6697=FP"},
                      PinCase{"irc.example.net:7000=AA", "irc.example.net", 6697,
                              "irc.example.net:7000=AA,irc.example.net:6697=FP"}));

}  // namespace
