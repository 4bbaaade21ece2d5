// The library's settings: the irc room's address, nick and flood control
// checked before anything connects, the settings file and what wins over
// it, the certificates pinned per server, the room's state as the program
// reads it, and the flood bucket and chat history that keep the room in
// bounds.

#include "ChatHistory.h"
#include "ConfigFile.h"
#include "FloodBucket.h"
#include "IrcReplyQueue.h"
#include "IrcUrl.h"
#include "NoteLimiter.h"
#include "RoomState.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <map>

namespace wadapi {
namespace {

struct UrlCase {
    const char* url;
    const char* host;
    std::uint16_t port;
    bool tls;
    const char* channel;
};

void PrintTo(const UrlCase& c, std::ostream* out) { *out << c.url; }

class GoodIrcUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(GoodIrcUrl, GivesServerPortTlsAndChannel) {
    const IrcUrlResult result = parseIrcUrl(GetParam().url);
    ASSERT_TRUE(result.server) << result.error;
    EXPECT_EQ(result.server->host, GetParam().host);
    EXPECT_EQ(result.server->port, GetParam().port);
    EXPECT_EQ(result.server->tls, GetParam().tls);
    EXPECT_EQ(result.server->channel, GetParam().channel);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, GoodIrcUrl,
    ::testing::Values(UrlCase{"ircs://irc.example.net:6697/#bingo", "irc.example.net", 6697, true, "#bingo"},
                      UrlCase{"ircs://irc.example.net/#bingo", "irc.example.net", 6697, true, "#bingo"},
                      UrlCase{"irc://irc.example.net/#bingo", "irc.example.net", 6667, false, "#bingo"},
                      UrlCase{"IRC://127.0.0.1:16667/%23bingo", "127.0.0.1", 16667, false, "#bingo"},
                      UrlCase{"irc://[::1]:7000/bingo", "::1", 7000, false, "#bingo"},
                      UrlCase{"ircs://irc.chat.twitch.tv:6697/#somechannel", "irc.chat.twitch.tv", 6697, true,
                              "#somechannel"},
                      UrlCase{"irc://host/&local", "host", 6667, false, "&local"}));

struct BadUrlCase {
    const char* url;
    const char* error;
};

void PrintTo(const BadUrlCase& c, std::ostream* out) { *out << c.url; }

class BadIrcUrl : public ::testing::TestWithParam<BadUrlCase> {};

// Names no part of what was written before the '@'.
constexpr const char* UserInfoRefused =
    "a user name or password in the address is not allowed (give the password in its own setting)";

TEST_P(BadIrcUrl, SaysWhatIsWrong) {
    const IrcUrlResult result = parseIrcUrl(GetParam().url);
    EXPECT_FALSE(result.server);
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, BadIrcUrl,
    ::testing::Values(BadUrlCase{"ircs://irc.example.net:6697", "missing channel"},
                      BadUrlCase{"ircs://irc.example.net:6697/", "missing channel"},
                      BadUrlCase{"irc.example.net/#bingo", "expected irc://host/#channel or ircs://host/#channel"},
                      BadUrlCase{"http://irc.example.net/#bingo", "unknown scheme \"http\" (use irc or ircs)"},
                      BadUrlCase{"irc://:6667/#bingo", "missing host"},
                      BadUrlCase{"irc://host:99999/#bingo", "bad port \"99999\""},
                      BadUrlCase{"irc://host:/#bingo", "bad port \"\""},
                      BadUrlCase{"irc://host:66x/#bingo", "bad port \"66x\""},
                      BadUrlCase{"irc://host/#bin go", "bad channel \"#bin go\""},
                      BadUrlCase{"irc://host/#a,#b", "bad channel \"#a,#b\""},
                      BadUrlCase{"irc://host/%2", "bad %-escape in the channel"},
                      BadUrlCase{"irc://lou:secret@host/#c", UserInfoRefused},
                      BadUrlCase{"ircs://lou@host:6697/#c", UserInfoRefused},
                      BadUrlCase{"irc://lou:secret@[::1]:7000/#c", UserInfoRefused}));

using Values = std::map<std::string, std::string, std::less<>>;

Settings settingsOf(const Values& values) {
    return settingsFrom([&values](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    });
}

const Values GoodIrc = {{"WADAPI_ROOM", "irc"},
                        {"WADAPI_IRC_URL", "ircs://irc.example.net/#bingo"},
                        {"WADAPI_IRC_NICK", "player"}};

Values with(Values values, const std::string& key, const std::string& value) {
    values[key] = value;
    return values;
}

TEST(IrcSettings, GoodSettingsOpenTheRoomWithFloodControlByDefault) {
    const Settings settings = settingsOf(with(GoodIrc, "WADAPI_IRC_PASSWORD", "oauth:abc"));
    EXPECT_EQ(settings.error, "");
    EXPECT_EQ(settings.room, RoomKind::Irc);
    EXPECT_EQ(settings.irc.server.channel, "#bingo");
    EXPECT_EQ(settings.irc.nick, "player");
    EXPECT_EQ(settings.irc.password, "oauth:abc");
    EXPECT_EQ(settings.irc.saslPassword, "");  // PASS and SASL are separate settings
    EXPECT_FALSE(settings.irc.allowPlainPassword);
    EXPECT_GE(settings.irc.burst, 5);
    EXPECT_GT(settings.irc.messagesPerSecond, 0);
}

struct BadSettingCase {
    Values values;
    const char* error;
};

void PrintTo(const BadSettingCase& c, std::ostream* out) { *out << c.error; }

class BadSetting : public ::testing::TestWithParam<BadSettingCase> {};

TEST_P(BadSetting, KeepsTheRoomShutWithTheReason) { EXPECT_EQ(settingsOf(GetParam().values).error, GetParam().error); }

INSTANTIATE_TEST_SUITE_P(
    Settings, BadSetting,
    ::testing::Values(
        BadSettingCase{{{"WADAPI_ROOM", "mars"}}, "unknown room \"mars\" (use demo, file or irc)"},
        BadSettingCase{{{"WADAPI_ROOM", "irc"}, {"WADAPI_IRC_NICK", "player"}},
                       "WADAPI_IRC_URL: missing (e.g. ircs://irc.example.net:6697/#bingo)"},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_URL", "ircs://irc.example.net"), "WADAPI_IRC_URL: missing channel"},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_NICK", ""), "WADAPI_IRC_NICK: missing (the name to use in the chat)"},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_NICK", "9lives"),
                       "WADAPI_IRC_NICK: \"9lives\" must start with a letter or one of [ ] \\ ` ^ _ { | }"},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_NICK", "play er"),
                       "WADAPI_IRC_NICK: \"play er\" may hold only letters, digits and [ ] \\ ` ^ _ { | } -"},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_PASSWORD", "a\r\nQUIT"), "WADAPI_IRC_PASSWORD: holds a line break"},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_ALT_NICK", "Lou 2"),
                       "WADAPI_IRC_ALT_NICK: \"Lou 2\" may hold only letters, digits and [ ] \\ ` ^ _ { | } -"},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_BURST", "2"),
                       "WADAPI_IRC_BURST: expected a whole number from 5 to 1000, not \"2\""},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_RATE", "fast"),
                       "WADAPI_IRC_RATE: expected messages per second, 0 or more, not \"fast\""},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_PINNED_CERT", "irc.example.net=" + std::string(64, 'A')),
                       "WADAPI_IRC_PINNED_CERT: expected host:port=SHA-256 fingerprint (64 hex digits), not "
                       "\"irc.example.net=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\""},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_PINNED_CERT", "irc.example.net:6697=" + std::string(63, 'A')),
                       "WADAPI_IRC_PINNED_CERT: expected host:port=SHA-256 fingerprint (64 hex digits), not "
                       "\"irc.example.net:6697=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\""},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_PINNED_CERT", "irc.example.net:0=" + std::string(64, 'A') + ",x"),
                       "WADAPI_IRC_PINNED_CERT: expected host:port=SHA-256 fingerprint (64 hex digits), not "
                       "\"irc.example.net:0=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\""},
        BadSettingCase{with(GoodIrc, "WADAPI_IRC_PINNED_CERT", ":6697=" + std::string(64, 'G')),
                       "WADAPI_IRC_PINNED_CERT: expected host:port=SHA-256 fingerprint (64 hex digits), not "
                       "\":6697=GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG\""}));

TEST(IrcSettings, PinnedCertificatesAreKeptPerServerInOneSpelling) {
    std::string colons;
    for (int i = 0; i < 32; ++i) colons += std::string(i ? ":" : "") + "ab";
    const Settings settings = settingsOf(with(GoodIrc, "WADAPI_IRC_PINNED_CERT",
                                              " IRC.Example.net:6697=" + std::string(64, 'c') + " , [::1]:7000=" + colons));
    EXPECT_EQ(settings.error, "");
    EXPECT_EQ(settings.irc.pinnedCertificates,
              (PinnedCertificates{{"irc.example.net:6697", std::string(64, 'C')}, {"::1:7000", [] {
                                       std::string upper;
                                       for (int i = 0; i < 32; ++i) upper += "AB";
                                       return upper;
                                   }()}}));
    EXPECT_EQ(pinKey("[::1]", 7000), "::1:7000");
}

TEST(RoomStateText, UntrustedCertificateFieldsFollowTheReasonAndHoldNoLineBreakOrTab) {
    const auto now = RoomState::Clock::now();
    RoomState state{RoomState::Kind::Untrusted, "irc.example.net", {}, {}, "certificate changed", now + std::chrono::seconds(8)};
    EXPECT_EQ(roomStateText(state, now), "untrusted\tcertificate changed\t8");

    state.certificate = ServerCertificate{"irc.example.net", 6697, "CN=evil\tjoined\r\n#bingo", "CN=Some CA",
                                          "2026-12-13T08:00:00Z", "2027-03-13T08:00:00Z", std::string(64, 'A'),
                                          std::string(64, 'B')};
    EXPECT_EQ(roomStateText(state, now), "untrusted\tcertificate changed\t8\tirc.example.net\t6697\tCN=evil joined  #bingo\t"
                                         "CN=Some CA\t2026-12-13T08:00:00Z\t2027-03-13T08:00:00Z\t" +
                                             std::string(64, 'A') + "\t" + std::string(64, 'B'));
}

TEST(IrcSettings, IrcSettingsDoNotMatterToOtherRooms) {
    EXPECT_EQ(settingsOf({{"WADAPI_ROOM", "demo"}, {"WADAPI_IRC_NICK", "9lives"}}).error, "");
}

TEST(ConfigFile, ReadsKeyValueLinesSkippingCommentsAndBlankLines) {
    const ConfigFile file = parseConfigFile("# my settings\r\n\n  WADAPI_ROOM = irc\r\n"
                                            "WADAPI_IRC_NICK=player\nWADAPI_IRC_PASSWORD = \" spaced = ok \"\n",
                                            isSettingName);
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(file.values, (std::map<std::string, std::string>{{"WADAPI_ROOM", "irc"},
                                                              {"WADAPI_IRC_NICK", "player"},
                                                              {"WADAPI_IRC_PASSWORD", " spaced = ok "}}));
}

TEST(ConfigFile, BadLineOrUnknownKeyIsAnErrorWithItsLineNumber) {
    EXPECT_EQ(parseConfigFile("WADAPI_ROOM = irc\nWADAPI_IRC_NICK player\n", isSettingName).error,
              "line 2: expected KEY = value");
    EXPECT_EQ(parseConfigFile("\nWADAPI_IRC_NIK = player\n", isSettingName).error,
              "line 2: unknown key \"WADAPI_IRC_NIK\"");
}

TEST(FloodBucket, BurstGoesAtOnceThenOneMessagePerInterval) {
    const auto start = FloodBucket::Clock::now();
    FloodBucket bucket(5, 0.5, start);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(bucket.take(start)) << i;
    EXPECT_FALSE(bucket.take(start));
    EXPECT_EQ(bucket.waitTime(start), std::chrono::seconds(2));
    EXPECT_FALSE(bucket.take(start + std::chrono::milliseconds(1999)));
    EXPECT_TRUE(bucket.take(start + std::chrono::seconds(2)));
    // A long quiet spell refills no more than the burst.
    const auto later = start + std::chrono::hours(1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(bucket.take(later)) << i;
    EXPECT_FALSE(bucket.take(later));
}

TEST(FloodBucket, AReserveIsLeftForMoreImportantMessages) {
    const auto start = FloodBucket::Clock::now();
    FloodBucket bucket(5, 0.5, start);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(bucket.take(start, 1)) << i;
    EXPECT_FALSE(bucket.take(start, 1));
    EXPECT_EQ(bucket.waitTime(start, 1), std::chrono::seconds(2));
    // The reserved token is there for a message that may use it.
    EXPECT_EQ(bucket.waitTime(start), FloodBucket::Clock::duration::zero());
    EXPECT_TRUE(bucket.take(start));
    EXPECT_FALSE(bucket.take(start));
}

TEST(FloodBucket, NoRateMeansNoLimit) {
    const auto start = FloodBucket::Clock::now();
    FloodBucket bucket(5, 0, start);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(bucket.take(start));
    EXPECT_EQ(bucket.waitTime(start), FloodBucket::Clock::duration::zero());
}

TEST(NoteLimiter, SameNoteAtMostOnceASecondAndFiveNotesASecondInAll) {
    NoteLimiter limiter;
    const auto start = NoteLimiter::Clock::now();
    const auto soon = start + std::chrono::milliseconds(500);
    EXPECT_EQ(limiter.admit("nick taken", start), "nick taken");
    EXPECT_EQ(limiter.admit("nick taken", soon), std::nullopt);
    EXPECT_EQ(limiter.admit("note 1", soon), "note 1 (notes left out before this: 1)");
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(limiter.admit("note " + std::to_string(i), soon), "note " + std::to_string(i));
    EXPECT_EQ(limiter.admit("one too many", soon), std::nullopt);
    // A second after it was printed, the same note goes out again.
    EXPECT_EQ(limiter.admit("nick taken", start + std::chrono::seconds(1)),
              "nick taken (notes left out before this: 1)");
}

TEST(IrcReplyQueue, KeepsOnlyTheLatestPongAndRefusesLinesPastItsBound) {
    IrcReplyQueue queue;
    ASSERT_TRUE(queue.push("CAP END\r\n"));
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(queue.push("PONG :" + std::to_string(i) + "\r\n"));
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.pop(), "CAP END\r\n");
    EXPECT_EQ(queue.pop(), "PONG :999\r\n");

    while (queue.size() < IrcReplyQueue::MaxLines) ASSERT_TRUE(queue.push("JOIN #bingo\r\n"));
    EXPECT_FALSE(queue.push("JOIN #bingo\r\n"));
    EXPECT_EQ(queue.size(), IrcReplyQueue::MaxLines);
}

TEST(ChatHistory, ByteBudgetDropsWholeOldestLines) {
    ChatHistory history(3, 40);
    for (const char* line : {"Host: *** Starting New Game ***", "Host:  B - 7 ", "Host:  I - 17"}) history.add(line);

    EXPECT_EQ(history.text().view(), "Host:  B - 7 \r\nHost:  I - 17");
}

TEST(ChatHistory, KeepsTheLastGamesWithinTheBudget) {
    ChatHistory history(2, 1000);
    for (int game = 1; game <= 3; ++game) {
        history.addGameStart("Host: *** Starting New Game ***");
        history.add("Host:  B - " + std::to_string(game) + " ");
    }
    EXPECT_EQ(history.text().view(), "Host: *** Starting New Game ***\r\nHost:  B - 2 \r\n"
                                     "Host: *** Starting New Game ***\r\nHost:  B - 3 ");
}

}  // namespace
}  // namespace wadapi
