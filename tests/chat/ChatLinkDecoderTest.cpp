// The chat link reuses its last result when a poll fetches the same or a
// longer chat text. Whatever came before, the transcript must read exactly
// as decoding the delivered bytes from scratch does.

#include "chat/ChatLinkDecoder.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The transcript rule read directly: decode, cut at a NUL past the fifth
// character together with the four before it, drop trailing CR LF pairs.
QString decodedFromScratch(const QByteArray& bytes) {
    QString text = windows1252::decode(bytes);
    const qsizetype nulPosition = text.indexOf(QChar(u'\0')) + 1;
    if (nulPosition > 5) text.truncate(nulPosition - 5);
    while (text.endsWith(u"\r\n")) text.chop(2);
    return text;
}

struct Sequence {
    const char* name;
    QByteArray before;
    QByteArray after;
};

void PrintTo(const Sequence& s, std::ostream* out) { *out << s.name; }

class ChatLinkDecoderSequence : public ::testing::TestWithParam<Sequence> {};

const Sequence Sequences[] = {
    {"Unchanged", "Host:  B - 7 \r\nHost:  G - 52", "Host:  B - 7 \r\nHost:  G - 52"},
    {"Grown", "Host:  B - 7 ", "Host:  B - 7 \r\nHost:  G - 52"},
    {"GrownAfterATrailingCrLf", "Host:  B - 7 \r\n", "Host:  B - 7 \r\nHost:  G - 52"},
    {"GrownByCrLfOnly", "Host:  B - 7 \r\n", "Host:  B - 7 \r\n\r\n"},
    {"GrownInsideACrLf", "Host:  B - 7 \r", "Host:  B - 7 \r\nHost:  G - 52"},
    {"GrownWithWindows1252", "Host: hi", "Host: hi\r\nSunny: B\xA1ngo \x80"},
    {"Shrunk", "Host:  B - 7 \r\nHost:  G - 52", "Host:  B - 7 "},
    {"ReplacedSameLength", "Host:  B - 7 ", "Host:  O - 70"},
    {"ReplacedFromTheStart", "abc", "xabc"},
    {"ReplacedInsideTheCodePage", "Sunny: \x80\x92 hi", "Sunny: \x81\x92 hi"},
    {"ReplacedByTheSameCharacterNumber", "Sunny: \x80 hi", "Sunny: \xAC hi"},
    {"GrownAfterALongCodePageRun", QByteArray(600, '\x93'), QByteArray(600, '\x93') + "\r\nHost:  O - 70"},
    {"NulAppearsRightAfterTheOldEnd", "Host:  B - 7 ", QByteArray("Host:  B - 7 \0", 14)},
    {"NulAppearsFarInTheTail", "Host:  B - 7 ", QByteArray("Host:  B - 7 \r\nHost:  G - 52\0tail", 33)},
    {"GrownPastAnEarlierNul", QByteArray("Host:  B - 7 \0x", 15), QByteArray("Host:  B - 7 \0xyz", 17)},
    {"GrownAfterANulAmongTheFirstFive", QByteArray("ab\0c", 4), QByteArray("ab\0cdef\r\n", 9)},
    {"FromEmpty", "", "Host:  N - 42"},
    {"ToEmpty", "Host:  N - 42", ""},
};

TEST_P(ChatLinkDecoderSequence, EqualsADecodeFromScratch) {
    ChatLinkDecoder decoder;
    ASSERT_EQ(windows1252::decode(decoder.transcriptFor(GetParam().before)), decodedFromScratch(GetParam().before));
    EXPECT_EQ(windows1252::decode(decoder.transcriptFor(GetParam().after)), decodedFromScratch(GetParam().after));

    // The same growth handed over as the new bytes alone, as a library that
    // offers them does.
    if (!GetParam().after.startsWith(GetParam().before)) return;
    ChatLinkDecoder byTail;
    byTail.transcriptFor(GetParam().before);
    EXPECT_EQ(windows1252::decode(byTail.transcriptAfter(GetParam().after.sliced(GetParam().before.size()))),
              decodedFromScratch(GetParam().after));
    EXPECT_EQ(byTail.deliveredSize(), GetParam().after.size());
}

INSTANTIATE_TEST_SUITE_P(Deliveries, ChatLinkDecoderSequence, ::testing::ValuesIn(Sequences),
                         [](const auto& info) { return std::string(info.param.name); });

// A chat growing line by line keeps its lineage and grows in place: its
// buffer moves a few times as it doubles, never once per line. A text that
// does not only add to the last one starts a new lineage.
TEST(ChatLinkDecoder, GrowthKeepsLineageAndBufferAndAnythingElseStartsANewLineage) {
    ChatLinkDecoder decoder;
    QByteArray chat = "Host: *** Starting New Game ***";
    decoder.transcriptFor(chat);
    const quint64 lineage = decoder.text().lineage;
    int moves = 0;
    for (int line = 0; line < 20'000; ++line) {
        const char* before = decoder.transcript().constData();
        chat += "\r\nHost:  B - 7 ";
        if (line % 2 == 0)
            decoder.transcriptFor(chat);
        else
            decoder.transcriptAfter("\r\nHost:  B - 7 ");
        moves += decoder.transcript().constData() != before;
    }
    EXPECT_EQ(decoder.text().lineage, lineage);
    EXPECT_EQ(decoder.transcript(), chat);
    EXPECT_LE(moves, 40);

    decoder.transcriptFor(chat);
    EXPECT_EQ(decoder.text().lineage, lineage) << "an unchanged text";
    decoder.transcriptFor(chat.sliced(15));
    const quint64 cut = decoder.text().lineage;
    EXPECT_NE(cut, lineage) << "the front cut";
    decoder.transcriptAfter("\r");
    decoder.transcriptAfter("\n");
    EXPECT_NE(decoder.text().lineage, cut) << "a CR completed to a line end is no longer part of the text";
}

// A chat growing line by line, now and then rewritten to an earlier length
// or carrying a NUL or a lone CR, as polls meet it.
TEST(ChatLinkDecoder, LongRunOfGrowthAndRewritesMatchesDecodesFromScratch) {
    std::mt19937 random(20240611);
    const QByteArray lines[] = {"Host:  B - 7 ", "\r\n", "Sunny: B\xA1ngo \x80"};
    ChatLinkDecoder decoder;
    QByteArray chat;
    for (int poll = 0; poll < 2000; ++poll) {
        const int roll = std::uniform_int_distribution<int>(0, 39)(random);
        if (roll == 0)
            chat.truncate(std::uniform_int_distribution<qsizetype>(0, chat.size())(random));
        else if (roll == 1)
            chat += '\0';
        else if (roll == 2)
            chat += '\r';
        else
            chat += lines[roll % std::size(lines)];
        ASSERT_EQ(windows1252::decode(decoder.transcriptFor(chat)), decodedFromScratch(chat)) << "poll " << poll;
    }
}

}  // namespace
