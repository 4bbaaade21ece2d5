// The room's state as the chat library tells it: read from its words when
// the library offers WadapiRoomState, nothing (and no crash) when it does
// not, and the real library's demo and failed rooms in their own words.

#include "chat/ChatLink.h"
#include "chat/ChatRoomState.h"
#include "chat/WadapiLibrary.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using Kind = ChatRoomState::Kind;

// The text the library would give, and the state it must read as; nullopt marks text that must be
// refused.
struct StateCase {
    const char* text;
    std::optional<ChatRoomState> state;
};

// The text is printed quoted, so an empty case shows up as "" in failure messages.
void PrintTo(const StateCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class RoomStateText : public ::testing::TestWithParam<StateCase> {};

TEST_P(RoomStateText, IsReadIntoItsFieldsOrRefused) {
    EXPECT_EQ(ReadChatRoomState(GetParam().text), GetParam().state);
}

// a and b fill only the fields the kind uses: server for Connecting, channel and nick for
// InChannel, reason for Lost, Untrusted and Stopped. Other kinds ignore them, and retrySeconds is
// set for every kind.
ChatRoomState state(Kind kind, const char* a = "", const char* b = "", int seconds = 0) {
    ChatRoomState s;
    s.kind = kind;
    if (kind == Kind::Connecting) s.server = a;
    if (kind == Kind::InChannel) {
        s.channel = a;
        s.nick = b;
    }
    if (kind == Kind::Lost || kind == Kind::Untrusted || kind == Kind::Stopped) s.reason = a;
    s.retrySeconds = seconds;
    return s;
}

// Fields are separated by tabs, and the first word picks the kind. A trailing number is the retry
// delay in seconds. Text is refused if it is empty, starts with an unknown word, lacks a field its
// kind needs, or has a delay that is not a whole number of zero or more.
INSTANTIATE_TEST_SUITE_P(
    Texts, RoomStateText,
    ::testing::Values(StateCase{"demo", state(Kind::Demo)}, StateCase{"file", state(Kind::File)},
                      StateCase{"connecting\tirc.example.net", state(Kind::Connecting, "irc.example.net")},
                      StateCase{"joined\t#bingo\tLuckyLou", state(Kind::InChannel, "#bingo", "LuckyLou")},
                      StateCase{"lost\tthe server closed the connection\t8",
                                state(Kind::Lost, "the server closed the connection", "", 8)},
                      StateCase{"untrusted\tself-signed certificate\t16",
                                state(Kind::Untrusted, "self-signed certificate", "", 16)},
                      StateCase{"stopped\tnick refused", state(Kind::Stopped, "nick refused")},
                      // Words this program does not know, or fields missing.
                      StateCase{"", std::nullopt}, StateCase{"dancing", std::nullopt},
                      StateCase{"joined\t#bingo", std::nullopt}, StateCase{"lost\twhy\tsoon", std::nullopt},
                      StateCase{"lost\twhy\t-3", std::nullopt}));

// The certificate of an untrusted server comes from the network: its fields
// are taken as text, and a form that does not add up is not read at all.
constexpr const char* Fingerprint = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";
// Two different 64-hex-digit values, so the test can tell the server's fingerprint from the pinned
// one.
constexpr const char* OtherFingerprint = "FFEEDDCCBBAA99887766554433221100FFEEDDCCBBAA99887766554433221100";

// The fields after the retry delay are the server, the port, the subject, the issuer, the validity
// start and end, the fingerprint and the pinned fingerprint.
QByteArray untrusted(const char* port, const char* sha256, const char* pinned) {
    return QByteArray("untrusted\tcertificate changed\t8\tirc.example.net\t") + port +
           "\tCN=irc.example.net\tCN=<b>Evil</b> CA\t2026-12-01T00:00:00Z\t2027-12-01T00:00:00Z\t" + sha256 +
           "\t" + pinned;
}

// The issuer is kept as plain text with its angle brackets intact. An empty last field gives an
// empty pinnedSha256. A port of 0 or above 65535, a fingerprint that is not 64 hex digits, or a
// non-empty pinned field that is not a fingerprint makes the whole text unreadable.
TEST(ChatRoomStateCertificate, IsReadWithBothFingerprintsAndRefusedWhenMalformed) {
    const std::optional<ChatRoomState> read = ReadChatRoomState(untrusted("6697", Fingerprint, OtherFingerprint));
    ASSERT_TRUE(read && read->certificate);
    EXPECT_EQ(read->kind, Kind::Untrusted);
    EXPECT_EQ(read->reason, "certificate changed");
    EXPECT_EQ(read->retrySeconds, 8);
    const ServerCertificate& certificate = *read->certificate;
    EXPECT_EQ(certificate.server, "irc.example.net");
    EXPECT_EQ(certificate.port, 6697);
    EXPECT_EQ(certificate.issuer, "CN=<b>Evil</b> CA");
    EXPECT_EQ(certificate.validUntil, "2027-12-01T00:00:00Z");
    EXPECT_EQ(certificate.sha256, Fingerprint);
    EXPECT_EQ(certificate.pinnedSha256, OtherFingerprint);

    const std::optional<ChatRoomState> firstSeen = ReadChatRoomState(untrusted("6697", Fingerprint, ""));
    ASSERT_TRUE(firstSeen && firstSeen->certificate);
    EXPECT_TRUE(firstSeen->certificate->pinnedSha256.isEmpty());

    for (const QByteArray& bad : {untrusted("0", Fingerprint, ""), untrusted("70000", Fingerprint, ""),
                                  untrusted("6697", "00:11", ""), untrusted("6697", Fingerprint, "xyz")})
        EXPECT_EQ(ReadChatRoomState(bad), std::nullopt) << bad.constData();
}

TEST(ChatRoomState, ComesFromTheRealLibraryAndIsNothingFromOneWithoutTheExport) {
    // No settings file of the person running the tests in the way.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    // With the demo room set, the started link must report Demo.
    qputenv("WADAPI_ROOM", "demo");
    ChatLink real(std::make_unique<WadapiLibrary>(QUORVANE_RUNTIME_DIR));
    // Before start, the link reports Stopped with its own reason rather than nothing.
    EXPECT_EQ(real.roomState(), state(Kind::Stopped, "the link is down"));
    ASSERT_TRUE(real.start());
    EXPECT_EQ(real.roomState(), state(Kind::Demo));
    real.stop();
    qunsetenv("WADAPI_ROOM");
    qunsetenv("XDG_CONFIG_HOME");

    // Here start fails, and roomState gives nullopt instead of calling into a missing export.
    ChatLink without(std::make_unique<WadapiLibrary>(FAKE_WADAPI_DIR "/without-reason"));
    EXPECT_FALSE(without.start());
    EXPECT_EQ(without.roomState(), std::nullopt);
}

}  // namespace
