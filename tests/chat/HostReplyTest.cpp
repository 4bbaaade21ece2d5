// The host's private answer to our last message: the first line from the
// host after our last one, nothing before we said anything or while the host
// has not answered, and never another speaker's line or an older answer.

#include "chat/HostReply.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <ostream>

namespace {

struct ReplyCase {
    const char* label;
    QStringList lines;
    std::optional<QString> reply;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.label; }

class HostReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(HostReplyTest, FindsTheAnswerToOurLastMessage) {
    const QByteArray chat = windows1252::encode(GetParam().lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(HostReplyAfterOurLast(chat, QStringLiteral("Host")), GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(
    Chats, HostReplyTest,
    ::testing::Values(
        ReplyCase{"answered",
                  {"Host:  B - 7 ", "ESP to Host: *** BINGO ***", "Host:  G - 52",
                   "ESP from Host: We have a winner! Well done!", "ESP from Host: later"},
                  QStringLiteral("We have a winner! Well done!")},
        ReplyCase{"not yet answered", {"ESP from Host: old answer", "ESP to Host: *** BINGO ***"},
                  std::nullopt},
        ReplyCase{"an older answer to an earlier claim",
                  {"ESP to Host: *** JACKPOT ***", "ESP from Host: No JackPot here",
                   "ESP to Host: *** BINGO ***", "Host:  O 70"},
                  std::nullopt},
        ReplyCase{"nothing sent", {"ESP from Host: hello"}, std::nullopt},
        ReplyCase{"another speaker, and a host whose name only starts the same",
                  {"ESP to Host: *** BINGO ***", "ESP from Hostess: not me", "ESP from Bob: me neither",
                   "Bob: ESP from Host: quoted"},
                  std::nullopt},
        ReplyCase{"our message opens the chat", {"ESP to Host: B\u00A1ngo 01", "ESP from Host: Card registered"},
                  QStringLiteral("Card registered")},
        ReplyCase{"an answer in the code page, with blanks around it",
                  {"ESP to Host: *** BINGO ***", "ESP from Host: \u00A0Gr\u00FC\u00DFe \u20AC5 "},
                  QStringLiteral("Gr\u00FC\u00DFe \u20AC5")}));

TEST(HostReply, NoHostNoAnswer) {
    EXPECT_EQ(HostReplyAfterOurLast("ESP to : x\r\nESP from : y", QString()), std::nullopt);
    // A name the chat cannot carry stands for the substitute byte when
    // encoded; it must not match a chat speaker who has that byte.
    EXPECT_EQ(HostReplyAfterOurLast("ESP to Ho\x1A: x\r\nESP from Ho\x1A: y", QStringLiteral("Ho\u263A")),
              std::nullopt);
}

}  // namespace
