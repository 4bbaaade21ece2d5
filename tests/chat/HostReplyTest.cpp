// The host's private answer to our last message: the first line from the
// host after our last one, nothing before we said anything or while the host
// has not answered, and never another speaker's line or an older answer. The
// wait reads each byte of a growing chat a bounded number of times, starts
// afresh on a text of a new lineage, and ends once our line has been cut away.

#include "chat/HostReply.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <ostream>

namespace {

using Outcome = HostReplyWait::Outcome;

const QString kHost = QStringLiteral("Host");

QByteArray chatOf(const QStringList& lines) { return windows1252::encode(lines.join(QStringLiteral("\r\n"))); }

// The answer a wait begun on an empty chat finds in `chat`, read at once.
std::optional<QString> answerIn(const QByteArray& chat, const QString& host = kHost) {
    const quint64 lineage = ChatText::newLineage();
    HostReplyWait wait(host, {QByteArrayView(), lineage});
    if (wait.update({chat, lineage}) != Outcome::Answered) return std::nullopt;
    return wait.answer();
}

struct ReplyCase {
    const char* label;
    QStringList lines;
    std::optional<QString> reply;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.label; }

class HostReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(HostReplyTest, FindsTheAnswerToOurLastMessage) {
    EXPECT_EQ(answerIn(chatOf(GetParam().lines)), GetParam().reply);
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
    EXPECT_EQ(answerIn("ESP to : x\r\nESP from : y", QString()), std::nullopt);
    // A name the chat cannot carry stands for the substitute byte when
    // encoded; it must not match a chat speaker who has that byte.
    EXPECT_EQ(answerIn("ESP to Ho\x1A: x\r\nESP from Ho\x1A: y", QStringLiteral("Ho\u263A")), std::nullopt);
}

// Our line and the answer arriving a few bytes at a time, as a file room
// being written meets the polls: a line start too short to tell is told
// again once it has grown, and a line under way when we sent is not ours.
TEST(HostReply, AnswerArrivingInPiecesIsFoundWhole) {
    const QByteArray before = "Bob: ESP to Host: not at a line start";
    const QByteArray chat = before + "\r\nESP to Host: *** BINGO ***\r\nESP from Host: Winner!";
    const quint64 lineage = ChatText::newLineage();
    HostReplyWait wait(kHost, {QByteArrayView(before).first(5), lineage});
    Outcome outcome = Outcome::Waiting;
    for (qsizetype size = 6; size <= chat.size() && outcome == Outcome::Waiting; size += 3)
        outcome = wait.update({QByteArrayView(chat).first(size), lineage});
    if (outcome == Outcome::Waiting) outcome = wait.update({chat, lineage});
    ASSERT_EQ(outcome, Outcome::Answered);
    EXPECT_TRUE(QStringLiteral("Winner!").startsWith(wait.answer()));
}

// Counts every byte the wait looks at.
class CountingProbe : public TextProbe {
public:
    qsizetype find(QByteArrayView text, char byte, qsizetype from) override {
        const qsizetype found = TextProbe::find(text, byte, from);
        examined += (found < 0 ? text.size() : found + 1) - from;
        return found;
    }
    bool holds(QByteArrayView text, qsizetype at, QByteArrayView bytes) override {
        examined += std::min(bytes.size(), text.size() - at);
        return TextProbe::holds(text, at, bytes);
    }
    qsizetype examined = 0;
};

QByteArray chatterLines(int count) {
    QByteArray lines;
    for (int i = 0; i < count; ++i) lines += "Maggie: so close!! one more for the line " + QByteArray::number(i) + "\r\n";
    return lines;
}

// A long quiet history, our claim, then many polls of a few new lines and
// many of none: over them all the wait looks at each byte a few times, not
// once per poll.
TEST(HostReply, ManyPollsReadEachByteABoundedNumberOfTimes) {
    CountingProbe probe;
    QByteArray chat = chatterLines(20'000) + "Host:  B - 7 ";
    const quint64 lineage = ChatText::newLineage();
    HostReplyWait wait(kHost, {chat, lineage}, probe);
    chat += "\r\nESP to Host: *** BINGO ***";
    for (int poll = 0; poll < 3'000; ++poll) {
        if (poll % 3 == 0) chat += "\r\n" + chatterLines(1).chopped(2);
        ASSERT_EQ(wait.update({chat, lineage}), Outcome::Waiting);
    }
    chat += "\r\nESP from Host: We have a winner!";
    ASSERT_EQ(wait.update({chat, lineage}), Outcome::Answered);
    EXPECT_EQ(wait.answer(), "We have a winner!");
    EXPECT_LE(probe.examined, 3 * (chat.size() - chatterLines(20'000).size()) + 3'000 * 16);
}

// The room cuts its front: the text comes in a new lineage and is read once
// from its start. Our line still there keeps the wait going; once it is gone
// the wait ends instead of watching for an answer it can no longer tell.
TEST(HostReply, WaitEndsWhenOurLineIsCutAway) {
    const QByteArray history = chatterLines(50);
    QByteArray chat = history + "ESP to Host: *** BINGO ***";
    const quint64 lineage = ChatText::newLineage();
    HostReplyWait wait(kHost, {history, lineage});
    ASSERT_EQ(wait.update({chat, lineage}), Outcome::Waiting);

    const QByteArray cutOnce = chat.sliced(history.size() / 2) + "\r\nHost:  G - 52";
    EXPECT_EQ(wait.update({cutOnce, ChatText::newLineage()}), Outcome::Waiting);

    const QByteArray cutTwice = "Host:  G - 52\r\nESP from Host: We have a winner!";
    EXPECT_EQ(wait.update({cutTwice, ChatText::newLineage()}), Outcome::OurLineGone);
}

TEST(HostReply, AnswerFoundAfterTheCutWhenOurLineSurvivedIt) {
    const QByteArray history = chatterLines(50);
    const quint64 lineage = ChatText::newLineage();
    HostReplyWait wait(kHost, {history, lineage});
    ASSERT_EQ(wait.update({history + "ESP to Host: *** BINGO ***", lineage}), Outcome::Waiting);

    const QByteArray cut = "ESP to Host: *** BINGO ***\r\nESP from Host: We have a winner!";
    ASSERT_EQ(wait.update({cut, ChatText::newLineage()}), Outcome::Answered);
    EXPECT_EQ(wait.answer(), "We have a winner!");
}

// Until our line has shown, a text without it is no sign it has left: the
// room may show our own messages late, or not at all.
TEST(HostReply, OurLineNotYetShownKeepsTheWaitThroughACut) {
    const QByteArray history = chatterLines(5);
    HostReplyWait wait(kHost, {history, ChatText::newLineage()});
    EXPECT_EQ(wait.update({"Host:  G - 52", ChatText::newLineage()}), Outcome::Waiting);
    EXPECT_EQ(wait.update({"Host:  G - 52\r\nESP to Host: x\r\nESP from Host: ok", ChatText::newLineage()}),
              Outcome::Answered);
}

}  // namespace
