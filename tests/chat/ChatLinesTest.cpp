// The chat pane's lines: how each chat line is read, and that a look takes
// only what the chat gained, keeps its lines across a cut of the room's text
// and never holds more than it may.

#include "chat/ChatLines.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The first name is treated as our own nick and the second as the host, as the own and withHost
// columns show.
const ChatPeople kPeople{QStringLiteral("LuckyLou"), QStringLiteral("Caller")};

using Kind = ChatLine::Kind;

struct LineCase {
    const char* name;
    QByteArray line;
    Kind kind;
    QString nick;
    QString text;
    bool own;
    bool withHost;
    bool call;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ChatLineReading : public ::testing::TestWithParam<LineCase> {};

// A call needs a double blank after the colon, so the text keeps one leading blank. Control
// characters become U+FFFD, and byte E9 reads as é through Windows-1252.
const LineCase LineCases[] = {
    {"ChannelLine", "Bob: hello there", Kind::Channel, "Bob", "hello there", false, false, false},
    {"OurChannelLine", "LuckyLou: hi all", Kind::Channel, "LuckyLou", "hi all", true, false, false},
    {"HostLineAnyCase", "caller: good luck", Kind::Channel, "caller", "good luck", false, true, false},
    {"HostCall", "Caller:  B - 7 ", Kind::Channel, "Caller", " B - 7 ", false, true, true},
    {"CallBySomeoneElse", "Bob:  G - 52", Kind::Channel, "Bob", " G - 52", false, false, true},
    {"AnnouncementIsNoCall", "Caller: *** Starting New Game ***", Kind::Channel, "Caller",
     "*** Starting New Game ***", false, true, false},
    {"StrayMarkerIsNoCall", "Bob: B - 12 was close", Kind::Channel, "Bob", "B - 12 was close", false,
     false, false},
    {"PrivateFromHost", "ESP from Caller: Card registered", Kind::PrivateFrom, "Caller",
     "Card registered", false, true, false},
    {"PrivateCallFromHost", "ESP from Caller:  N - 33", Kind::PrivateFrom, "Caller", " N - 33", false,
     true, true},
    {"OurPrivateToHost", "ESP to Caller: *** BINGO ***", Kind::PrivateTo, "Caller", "*** BINGO ***",
     true, true, false},
    {"PrivateFromPlayer", "ESP from Bob: psst", Kind::PrivateFrom, "Bob", "psst", false, false, false},
    {"PrivateWithoutSeparatorIsChatter", "ESP from Caller", Kind::Other, "", "ESP from Caller", false,
     false, false},
    {"Action", "* Bob waves at everyone", Kind::Action, "Bob", "waves at everyone", false, false, false},
    {"OurAction", "* LuckyLou dances", Kind::Action, "LuckyLou", "dances", true, false, false},
    {"ActionWithoutText", "* Bob", Kind::Action, "Bob", "", false, false, false},
    {"ServerNotice", "*** Netsplit", Kind::Other, "", "*** Netsplit", false, false, false},
    {"NoSpeaker", "just words", Kind::Other, "", "just words", false, false, false},
    {"EmptySpeaker", ": nobody", Kind::Other, "", ": nobody", false, false, false},
    {"MarkupStaysText", "Bob: <b>big</b> http://x.test/", Kind::Channel, "Bob",
     "<b>big</b> http://x.test/", false, false, false},
    {"ControlCharactersReplaced", "Bob: ring\x07\x01", Kind::Channel, "Bob", "ring\uFFFD\uFFFD", false,
     false, false},
    {"Windows1252Nick", "Jos\xE9: hola", Kind::Channel, "Jos\u00E9", "hola", false, false, false},
};

TEST_P(ChatLineReading, ReadsKindNickTextAndWhoseItIs) {
    const LineCase& c = GetParam();
    const ChatLine line = ReadChatLine(c.line, kPeople);
    EXPECT_EQ(line.kind, c.kind);
    EXPECT_EQ(line.nick, c.nick);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.own, c.own);
    EXPECT_EQ(line.withHost, c.withHost);
    EXPECT_EQ(line.call, c.call);
}

INSTANTIATE_TEST_SUITE_P(Lines, ChatLineReading, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Joins with CR LF and converts to Latin-1, so plain ASCII lines come back byte for byte.
QByteArray joined(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")).toLatin1(); }

// Builds lines from "from" to "to" inclusive, in the same "nick: text" form that texts() rebuilds.
QStringList numbered(int from, int to) {
    QStringList lines;
    for (int i = from; i <= to; ++i) lines.append(QStringLiteral("Bob: line %1").arg(i));
    return lines;
}

// Rebuilds each line as "nick: text" so it can be compared with numbered().
QStringList texts(const ChatLines& chat) {
    QStringList shown;
    for (const ChatLine& line : chat.lines()) shown.append(line.nick + QStringLiteral(": ") + line.text);
    return shown;
}

TEST(ChatLinesTest, TakesOnlyWhatTheTextGainedWithTheTimeItWasSeen) {
    ChatLines chat;
    QByteArray bytes = joined(numbered(1, 3));
    const quint64 lineage = ChatText::newLineage();
    // A first look at a lineage reports a restart and adds every line.
    const ChatLines::Update first = chat.take({bytes, lineage}, kPeople, 1000);
    EXPECT_TRUE(first.restarted);
    EXPECT_EQ(first.added, 3);

    // The front changes behind the lineage's back: a look that read the
    // whole text again would show the change.
    bytes[0] = 'X';
    bytes += "\r\n" + joined(numbered(4, 5));
    // The bytes grew under the same lineage, so there is more to take.
    EXPECT_FALSE(chat.hasTaken({bytes, lineage}));
    const ChatLines::Update grown = chat.take({bytes, lineage}, kPeople, 2000);
    EXPECT_FALSE(grown.restarted);
    EXPECT_FALSE(grown.lastRevised);
    EXPECT_EQ(grown.added, 2);
    EXPECT_EQ(texts(chat), numbered(1, 5));
    EXPECT_EQ(chat.lines()[2].seenAtMs, 1000);
    EXPECT_EQ(chat.lines()[3].seenAtMs, 2000);

    EXPECT_TRUE(chat.hasTaken({bytes, lineage}));
    // Nothing new under the same lineage gives an update with no change.
    EXPECT_FALSE(chat.take({bytes, lineage}, kPeople, 3000).changed());
}

TEST(ChatLinesTest, ALastLineThatGrowsIsReadAgainWhole) {
    ChatLines chat;
    const quint64 lineage = ChatText::newLineage();
    QByteArray bytes = "Bob: first\r\nBob: hel";
    chat.take({bytes, lineage}, kPeople, 1000);
    bytes += "lo\r\nAnn: next";
    // "Bob: hel" lacked its line end, so it is read again as "Bob: hello". added is 2 because the
    // revised line counts along with "Ann: next".
    const ChatLines::Update update = chat.take({bytes, lineage}, kPeople, 2000);
    EXPECT_TRUE(update.lastRevised);
    EXPECT_EQ(update.added, 2);
    EXPECT_EQ(texts(chat), (QStringList{"Bob: first", "Bob: hello", "Ann: next"}));
}

TEST(ChatLinesTest, EmptyLinesShowNothingAndBreakNoContinuation) {
    ChatLines chat;
    const quint64 lineage = ChatText::newLineage();
    QByteArray bytes = "Bob: one\r\n\r\n";
    chat.take({bytes, lineage}, kPeople, 1000);
    bytes += "Bob: two";
    const ChatLines::Update update = chat.take({bytes, lineage}, kPeople, 2000);
    // The earlier text ended in CR LF, so "Bob: two" is a new line and not a continuation of the
    // last one.
    EXPECT_FALSE(update.lastRevised);
    EXPECT_EQ(texts(chat), (QStringList{"Bob: one", "Bob: two"}));
}

// The room drops its oldest games: the new text starts later but holds the
// lines taken, so they stay with their times and only what follows is new.
TEST(ChatLinesTest, ACutFrontKeepsTheLinesTaken) {
    ChatLines chat;
    chat.take({joined(numbered(1, 6)), ChatText::newLineage()}, kPeople, 1000);
    const QByteArray cut = joined(numbered(4, 8));
    const ChatLines::Update update = chat.take({cut, ChatText::newLineage()}, kPeople, 2000);
    EXPECT_FALSE(update.restarted);
    EXPECT_EQ(update.added, 2);
    EXPECT_EQ(texts(chat), numbered(1, 8));
    EXPECT_EQ(chat.lines()[5].seenAtMs, 1000);
}

// A repeated line alone does not pass for the lines taken.
TEST(ChatLinesTest, AReplacedTextStartsAfresh) {
    ChatLines chat;
    chat.take({"Bob: a\r\nCaller:  B - 7 \r\nBob: b", ChatText::newLineage()}, kPeople, 1000);
    const QByteArray replaced = "Ann: x\r\nBob: b\r\nAnn: y";
    // Only "Bob: b" matches, which is too little overlap, so the lines are replaced and stamped
    // with the new time.
    const ChatLines::Update update = chat.take({replaced, ChatText::newLineage()}, kPeople, 2000);
    EXPECT_TRUE(update.restarted);
    EXPECT_EQ(texts(chat), (QStringList{"Ann: x", "Bob: b", "Ann: y"}));
    EXPECT_EQ(chat.lines().front().seenAtMs, 2000);
}

TEST(ChatLinesTest, AFirstLookAtALongHistoryKeepsItsLastLines) {
    constexpr int kHistory = 100'000;
    ChatLines chat;
    chat.take({joined(numbered(1, kHistory)), ChatText::newLineage()}, kPeople, 1000);
    // Only the last MaxLines lines of the history are kept.
    EXPECT_EQ(texts(chat), numbered(kHistory - ChatLines::MaxLines + 1, kHistory));
}

TEST(ChatLinesTest, ABurstLongerThanTheBoundReplacesEveryLine) {
    ChatLines chat;
    const quint64 lineage = ChatText::newLineage();
    QByteArray bytes = joined(numbered(1, 10));
    chat.take({bytes, lineage}, kPeople, 1000);
    const int last = 10 + ChatLines::MaxLines + 7;
    bytes += "\r\n" + joined(numbered(11, last));
    // A single look that adds more than MaxLines lines counts as a restart and keeps only the
    // newest MaxLines.
    const ChatLines::Update update = chat.take({bytes, lineage}, kPeople, 2000);
    EXPECT_TRUE(update.restarted);
    EXPECT_EQ(texts(chat), numbered(last - ChatLines::MaxLines + 1, last));
}

TEST(ChatLinesTest, GrowingPastTheBoundDropsTheOldestLines) {
    ChatLines chat;
    const quint64 lineage = ChatText::newLineage();
    QByteArray bytes = joined(numbered(1, ChatLines::MaxLines));
    chat.take({bytes, lineage}, kPeople, 1000);
    bytes += "\r\n" + joined(numbered(ChatLines::MaxLines + 1, ChatLines::MaxLines + 3));
    const ChatLines::Update update = chat.take({bytes, lineage}, kPeople, 2000);
    EXPECT_EQ(update.added, 3);
    EXPECT_EQ(qsizetype(chat.lines().size()), ChatLines::MaxLines);
    EXPECT_EQ(texts(chat).front(), QStringLiteral("Bob: line 4"));
}

}  // namespace
