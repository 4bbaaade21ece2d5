// The host's command line, read and checked.

#include "host/HostOptions.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QStringList>

#include <variant>

namespace {

using namespace std::chrono_literals;

struct OptionsCase {
    const char* name;
    QStringList arguments;
    const char* problem;  // a word of the complaint; nullptr when the options are good
    const char* game = "1 Line";
    std::chrono::milliseconds pace = 3000ms;
    std::chrono::milliseconds pause = 9000ms;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }

class HostOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(HostOptionsTest, AreReadOrRefusedWithAReason) {
    const OptionsCase& c = GetParam();
    QCommandLineParser parser;
    DescribeHostOptions(parser);
    ASSERT_TRUE(parser.parse(QStringList{"quorvane-host"} + c.arguments)) << parser.errorText().toStdString();

    const auto read = ReadHostOptions(parser);

    if (c.problem) {
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_TRUE(std::get<QString>(read).contains(c.problem)) << std::get<QString>(read).toStdString();
        EXPECT_FALSE(std::get<QString>(read).contains("secret")) << "the complaint repeats a password";
        return;
    }
    ASSERT_TRUE(std::holds_alternative<HostOptions>(read)) << std::get<QString>(read).toStdString();
    const HostOptions& options = std::get<HostOptions>(read);
    EXPECT_EQ(options.channel, "#bingo");
    EXPECT_EQ(options.nick, "Caller");
    EXPECT_EQ(options.game, c.game);
    EXPECT_EQ(options.pace, c.pace);
    EXPECT_EQ(options.pause, c.pause);
}

QStringList good(const QStringList& more = {}) {
    return QStringList{"--server", "ircs://irc.example.net:6697/#bingo", "--nick", "Caller"} + more;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, HostOptionsTest,
    ::testing::Values(
        OptionsCase{"Defaults", good(), nullptr},
        OptionsCase{"PlainServerGameAndPace",
                    {"--server", "irc://127.0.0.1/#bingo", "--nick", "Caller", "--game", "Bakers Dozen",
                     "--pace", "0.05"},
                    nullptr, "Bakers Dozen", 50ms, 150ms},
        OptionsCase{"PauseOfItsOwn", good({"--pace", "2", "--pause", "0"}), nullptr, "1 Line", 2000ms, 0ms},
        OptionsCase{"NoServer", {"--nick", "Caller"}, "--server is required"},
        OptionsCase{"NotAnIrcAddress", {"--server", "https://example.net/#bingo", "--nick", "Caller"},
                    "--server"},
        OptionsCase{"NoChannel", {"--server", "ircs://irc.example.net:6697", "--nick", "Caller"}, "channel"},
        // The player's room takes these; the host reads addresses the same way.
        OptionsCase{"ChannelWithoutHash", {"--server", "irc://127.0.0.1/bingo", "--nick", "Caller"}, nullptr},
        OptionsCase{"EscapedHash", {"--server", "ircs://irc.example.net/%23bingo", "--nick", "Caller"}, nullptr},
        OptionsCase{"PasswordInAddress", {"--server", "irc://lou:secret@127.0.0.1/#bingo", "--nick", "Caller"},
                    "password"},
        OptionsCase{"NoNick", {"--server", "ircs://irc.example.net/#bingo"}, "--nick is required"},
        OptionsCase{"NickWithABlank", {"--server", "ircs://irc.example.net/#bingo", "--nick", "Bingo Caller"},
                    "--nick"},
        OptionsCase{"AdminWithABlank", good({"--admin", "a b"}), "--admin"},
        OptionsCase{"JackPotWithoutAStore", good({"--jackpot", "Corners"}), "--jackpot-store"},
        OptionsCase{"PaceZero", good({"--pace", "0"}), "--pace"},
        OptionsCase{"PaceNotANumber", good({"--pace", "fast"}), "--pace"},
        OptionsCase{"PauseBelowZero", good({"--pause", "-1"}), "--pause"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
