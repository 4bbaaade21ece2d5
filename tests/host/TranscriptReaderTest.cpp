// Reading only what the chat gained: the room may cut its oldest lines
// between two reads, a line may be read before it is whole, and the same
// words may be said again.

#include "host/PrivateMessage.h"
#include "host/TranscriptReader.h"
#include "textio/Windows1252.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QStringList>

#include <optional>

namespace {

// Joins with CRLF and encodes as Windows-1252, so each case is written as text but reaches the
// reader as the bytes of one transcript; an empty list joins to an empty string and so gives no
// bytes at all.
QByteArray lines(const QStringList& list) { return windows1252::encode(list.join("\r\n")); }

// Numbered chat lines, long enough that a few dozen pass the reader's anchor.
QStringList chatLines(int first, int count) {
    QStringList list;
    for (int i = first; i < first + count; ++i) list.append(QString("sunny: chat line number %1").arg(i));
    return list;
}

// One pair of reads: the reader is given `before` first, which counts as already read, then
// `after`; `expected` is all the second read may return.
struct ReadCase {
    const char* name;
    QByteArray before;
    QByteArray after;
    QStringList expected;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class TranscriptReaderTest : public ::testing::TestWithParam<ReadCase> {};

// A fresh reader per case, so no state from another case carries over.
TEST_P(TranscriptReaderTest, ReturnsTheLinesAfterThoseReadBefore) {
    TranscriptReader reader;
    EXPECT_TRUE(reader.newLines(GetParam().before).isEmpty()) << "the first read counts as read";

    EXPECT_EQ(reader.newLines(GetParam().after), GetParam().expected);
}

// Repeated across cases so that identical words appear more than once in a transcript; each time
// they are said counts as a new line.
const QString Claim = "ESP from bob: *** BINGO ***";

// Cases to read together: TheSameWordsAgain returns one Claim because two were said and one was
// already read; LastLineReadBeforeItWasWhole returns the whole claim although its first part was
// already seen; EverythingReadWasCut returns all three lines because none of them overlaps what
// was read; EmptyLinesLeftOut shows that blank lines never come back.
INSTANTIATE_TEST_SUITE_P(
    Reads, TranscriptReaderTest,
    ::testing::Values(
        ReadCase{"Unchanged", lines({"a: 1", "b: 2"}), lines({"a: 1", "b: 2"}), {}},
        ReadCase{"GrownAtTheEnd", lines({"a: 1", "b: 2"}), lines({"a: 1", "b: 2", "c: 3", "d: 4"}),
                 {"c: 3", "d: 4"}},
        ReadCase{"EmptyAtFirst", "", lines({"a: 1", "b: 2"}), {"a: 1", "b: 2"}},
        ReadCase{"EmptyLinesLeftOut", "a: 1", lines({"a: 1", "", "b: 2", ""}), {"b: 2"}},
        ReadCase{"TheSameWordsAgain", lines({"a: 1", Claim}), lines({"a: 1", Claim, Claim}), {Claim}},
        ReadCase{"FrontCutAndGrown", lines({"old: 1", "old: 2", "x: 3", "y: 4"}),
                 lines({"x: 3", "y: 4", "z: 5"}), {"z: 5"}},
        ReadCase{"LongChatCutAndGrown", lines(chatLines(0, 120)),
                 lines(chatLines(50, 70) + QStringList{Claim, "z: 1"}), {Claim, "z: 1"}},
        ReadCase{"FrontCutNothingNew", lines(chatLines(0, 120)), lines(chatLines(80, 40)), {}},
        ReadCase{"EverythingReadWasCut", lines(chatLines(0, 120)), lines(chatLines(500, 3)),
                 chatLines(500, 3)},
        ReadCase{"LastLineReadBeforeItWasWhole", lines({"a: 1", "ESP from bob: *** BIN"}),
                 lines({"a: 1", Claim, "c: 3"}), {Claim, "c: 3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A room that keeps its last 40 lines, read after every few lines said.
TEST(TranscriptReader, ReadsEveryLineOnceWhileTheRoomCutsItsOldestLines) {
    TranscriptReader reader;
    QStringList room;
    QStringList said;
    QStringList read;
    // An empty first read counts as read, so every later line in the room is new.
    reader.newLines({});
    for (int i = 0; i < 600; ++i) {
        // Every seventh line is the claim and the other lines repeat every 50 numbers, so
        // identical words recur both inside the 40-line window and across the cut.
        const QString line = i % 7 == 0 ? Claim : QString("sunny: %1").arg(i % 50);
        room.append(line);
        said.append(line);
        // Keeps only the newest 40 lines, so the oldest lines vanish between reads.
        if (room.size() > 40) room.remove(0, room.size() - 40);
        // A read after every third line, at i = 2, 5, … 599, so each read overlaps the previous
        // one by 37 lines.
        if (i % 3 == 2) read += reader.newLines(lines(room));
    }
    // The loop's last read already ran at i = 599, so this read has nothing new to add; it checks
    // that a read of an unchanged room adds no lines.
    read += reader.newLines(lines(room));

    // Every line said, in order, exactly once, repeats included.
    EXPECT_EQ(read, said);
}

struct PrivateCase {
    const char* name;
    const char* line;
    // Empty when the line must not be taken as a private message to us.
    std::optional<PrivateMessage> expected;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PrivateCase& c, std::ostream* out) { *out << c.name; }

class PrivateMessageTest : public ::testing::TestWithParam<PrivateCase> {};

TEST_P(PrivateMessageTest, IsOnlyALineFromOnePlayerToUs) {
    const auto message = ReadPrivateMessage(QString::fromUtf8(GetParam().line));
    const auto& expected = GetParam().expected;

    // ASSERT rather than EXPECT, so that the dereferences below never run when only one side has a
    // value.
    ASSERT_EQ(message.has_value(), expected.has_value());
    if (!message) return;
    EXPECT_EQ(message->from, expected->from);
    EXPECT_EQ(message->text, expected->text);
}

// Only lines beginning "ESP from <nick>:" count; a line that only quotes one further on is
// refused. The nick must be non-empty with no blank, tab or line break. The text is split at the
// first ": ", so later colons stay in the text. A colon at the end of the line gives empty text,
// but a colon followed directly by text is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrivateMessageTest,
    ::testing::Values(
        PrivateCase{"Claim", "ESP from alice: *** BINGO ***", PrivateMessage{"alice", "*** BINGO ***"}},
        PrivateCase{"ColonInTheText", "ESP from alice: a: b", PrivateMessage{"alice", "a: b"}},
        PrivateCase{"EmptyText", "ESP from alice:", PrivateMessage{"alice", ""}},
        PrivateCase{"OurOwnMessage", "ESP to alice: *** BINGO ***", std::nullopt},
        PrivateCase{"ChannelLine", "alice: *** BINGO ***", std::nullopt},
        PrivateCase{"ChannelLineQuotingOne", "alice: ESP from bob: *** BINGO ***", std::nullopt},
        PrivateCase{"NoNick", "ESP from : *** BINGO ***", std::nullopt},
        PrivateCase{"BlankInTheNick", "ESP from al ice: *** BINGO ***", std::nullopt},
        PrivateCase{"LineBreakInTheNick", "ESP from al\nPRIVMSG #bingo: *** BINGO ***", std::nullopt},
        PrivateCase{"TabInTheNick", "ESP from al\tice: *** BINGO ***", std::nullopt},
        PrivateCase{"NoBlankAfterTheColon", "ESP from alice:*** BINGO ***", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
