// The chat as the chat pane follows it: read on a slow tick while watched
// and auto mode is off, never disturbing what the poll takes; and the lines
// the player types, sent to the channel or to one user, or refused.

#include "SessionFixture.h"
#include "chat/CallRegistry.h"
#include "platform/Clock.h"

#include <QSignalSpy>

namespace {

struct FixedClock : Clock {
    qint64 nowMs() const override { return ms; }
    qint64 ms = 1'000'000;
};

class ChatWatch : public RunningSession {
protected:
    void SetUp() override {
        RunningSession::SetUp();
        session->useClock(clock);
    }

    // The session creates its chat watch after the poll, preview, claim wait,
    // host retry and send watch timers.
    FakeTimer& watchTimer() const { return *timers.timers.at(5); }

    QStringList shownTexts() const {
        QStringList texts;
        for (const ChatLine& line : session->chatLines().lines()) texts.append(line.text);
        return texts;
    }

    FixedClock clock;
};

TEST_F(ChatWatch, AWatchedChatMovesWithAutoModeOffAndStopsWhenNoLongerWatched) {
    QSignalSpy changed(session.get(), &BingoSession::chatLinesChanged);
    chat.setLines({"Bob: hello"});
    session->setChatWatched(true);
    watchTimer().fire();
    EXPECT_EQ(shownTexts(), QStringList{"hello"});
    EXPECT_EQ(session->chatLines().lines().back().seenAtMs, clock.ms);

    clock.ms += 250;
    chat.say({"Ann: hi Bob"});
    watchTimer().fire();
    EXPECT_EQ(shownTexts(), (QStringList{"hello", "hi Bob"}));
    EXPECT_EQ(changed.count(), 2);

    watchTimer().fire();  // nothing new: nothing changed
    EXPECT_EQ(changed.count(), 2);

    session->setChatWatched(false);
    EXPECT_FALSE(watchTimer().active);
}

TEST_F(ChatWatch, TheHostsLinesAreToldApart) {
    playGame({0});
    session->setChatWatched(true);
    watchTimer().fire();
    ASSERT_EQ(session->chatLines().lines().size(), 2u);
    EXPECT_TRUE(session->chatLines().lines()[1].withHost);
    EXPECT_TRUE(session->chatLines().lines()[1].call);
}

// Watch ticks read the chat between the poll's own reads: every call is
// still taken, and each exactly once.
TEST_F(ChatWatch, ReadsBetweenPollsTakeEveryCallOnce) {
    QSignalSpy taken(session.get(), &BingoSession::callTaken);
    session->setChatWatched(true);
    playGame({0, 1});
    watchTimer().fire();
    session->getNumbers();
    chat.say({callLine(numberAt(2)), callLine(numberAt(3))});
    watchTimer().fire();
    chat.say({callLine(numberAt(0)), callLine(numberAt(6))});
    watchTimer().fire();
    watchTimer().fire();
    session->getNumbers();
    session->getNumbers();

    EXPECT_EQ(markedCells(), withCentre({0, 1, 2, 3, 6}));
    EXPECT_EQ(session->registry().CalledCount(), 5);
    // One signal per new poll's last call: the first poll, then the second.
    EXPECT_EQ(taken.count(), 2);
    EXPECT_EQ(taken.at(1).at(0).toInt(), numberAt(6).toInt());
}

TEST_F(ChatWatch, AutoModesOwnPollReadsTheChatWhileItRuns) {
    session->setChatWatched(true);
    session->toggleAutoMode();
    chat.setLines({"Bob: hello"});
    watchTimer().fire();
    EXPECT_TRUE(session->chatLines().lines().empty());
    pollTimer().fire();
    EXPECT_EQ(shownTexts(), QStringList{"hello"});
}

struct SendCase {
    const char* name;
    QString typed;
    ChatSendResult result;
    QList<SentMessage> sent;
};

void PrintTo(const SendCase& c, std::ostream* out) { *out << c.name; }

class ChatSending : public ChatWatch, public ::testing::WithParamInterface<SendCase> {};

TEST_P(ChatSending, SendsWhatWasTypedOrRefusesIt) {
    chat.roomState = "joined\t#bingo\tLuckyLou";
    EXPECT_EQ(session->sendChatInput(GetParam().typed), GetParam().result);
    EXPECT_EQ(chat.sent, GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ChatSending,
    ::testing::Values(
        SendCase{"PlainText", "good luck all", ChatSendResult::Sent, {{"#bingo", "good luck all"}}},
        SendCase{"Action", "/me dances", ChatSendResult::Sent, {{"#bingo", "\x01" "ACTION dances\x01"}}},
        SendCase{"Private", "/msg Caller hello", ChatSendResult::Sent, {{"Caller", "hello"}}},
        SendCase{"UnknownCommand", "/quit now", ChatSendResult::UnknownCommand, {}},
        SendCase{"MissingText", "/msg Caller", ChatSendResult::MissingText, {}},
        SendCase{"Blank", "  ", ChatSendResult::Nothing, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatWatch, NothingIsSentWithoutAChannel) {
    for (const std::optional<QByteArray>& room :
         {std::optional<QByteArray>(), std::optional<QByteArray>("demo"),
          std::optional<QByteArray>("connecting\tirc.example.net")}) {
        chat.roomState = room;
        EXPECT_EQ(session->sendChatInput(QStringLiteral("hello")), ChatSendResult::NoChannel);
    }
    EXPECT_TRUE(chat.sent.isEmpty());
}

TEST_F(ChatWatch, ARefusedSendSaysSo) {
    chat.roomState = "joined\t#bingo\tLuckyLou";
    chat.sendStatus = "-1";
    EXPECT_EQ(session->sendChatInput(QStringLiteral("hello")), ChatSendResult::NotSent);
}

TEST_F(ChatWatch, OurOwnLineShowsAtOnce) {
    chat.roomState = "joined\t#bingo\tLuckyLou";
    chat.setLines({"Bob: hi"});
    session->setChatWatched(true);
    watchTimer().fire();
    chat.say({"LuckyLou: hello"});  // as the room shows a line we said
    ASSERT_EQ(session->sendChatInput(QStringLiteral("hello")), ChatSendResult::Sent);
    ASSERT_EQ(session->chatLines().lines().size(), 2u);
    EXPECT_TRUE(session->chatLines().lines().back().own);
}

}  // namespace
