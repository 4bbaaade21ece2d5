/*
 * Tests three text rules. StripEspPrefix drops a leading "ESP to" or "ESP from" together with the
 * one character after it. LastGameStart gives the offset where the text after the last game
 * announcement begins, and its form that takes a GameStartProgress must agree with a fresh reading
 * at every length of a growing text. ListContains compares case-blind with no trimming. Each table
 * is a parameterised suite whose cases carry their own names.
 */
#include "chat/TextRules.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    QByteArray input;
    QByteArray expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// gtest accepts only letters, digits and underscores in parameter names, so every case name here
// is written as one CamelCase word.
std::string CaseName(const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class StripEspPrefixTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(StripEspPrefixTable, DropsThePrefixAndTheCharacterAfterIt) {
    // For "ESP to Host:  B - 7 " the six prefix characters and the blank after them go, leaving
    // "Host:  B - 7 ".
    EXPECT_EQ(StripEspPrefix(GetParam().input).toByteArray(), GetParam().expected);
}

// "ESP toHost" loses its 'H' because whatever character follows the prefix is dropped.
// "PrefixAlone" has no such character and gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Lines, StripEspPrefixTable,
    ::testing::Values(
        TextCase{"EspTo", "ESP to Host:  B - 7 ", "Host:  B - 7 "},
        TextCase{"EspFrom", "ESP from HostB: *** Starting New Game ***",
                 "HostB: *** Starting New Game ***"},
        TextCase{"AnyCharacterAfterThePrefixIsDropped", "ESP toHost: hi", "ost: hi"},
        TextCase{"PrefixAlone", "ESP to", ""},
        TextCase{"PrefixIsCaseSensitive", "esp to Host: hi", "esp to Host: hi"},
        TextCase{"PrefixOnlyAtTheStart", "Host: ESP to you", "Host: ESP to you"},
        TextCase{"PartOfFromIsNoPrefix", "ESP fro Host", "ESP fro Host"},
        TextCase{"Empty", "", ""}),
    CaseName);

class LastGameStartTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(LastGameStartTable, KeepsWhatFollowsTheLastAnnouncement) {
    // mid() of the returned offset keeps the tail, so an offset equal to the text's size gives an
    // empty expectation.
    EXPECT_EQ(GetParam().input.mid(LastGameStart(GetParam().input)), GetParam().expected);
}

// Polls meet the text grown to every length in turn: reading on from the
// shorter text's progress must give what reading the grown text afresh gives.
TEST_P(LastGameStartTable, ReadingOnAsTheTextGrowsEqualsReadingAfresh) {
    const QByteArray text = GetParam().input;
    GameStartProgress progress;
    // Every prefix from the empty one up to the whole text goes through the same progress object,
    // one byte longer each time, just as polls might see it grow.
    for (qsizetype size = 0; size <= text.size(); ++size) {
        const QByteArrayView grown = QByteArrayView(text).first(size);
        // ASSERT stops at the first length that disagrees, and the streamed size names that
        // length.
        ASSERT_EQ(LastGameStart(grown, progress), LastGameStart(grown)) << "at " << size;
    }
}

// In the cut case the kept text skips the announcement line, its CR LF and the 'H' of the next
// line, leaving "ost:  B - 7 ...". On the last line the tail depends on where the line sits, not
// only on the speaker: "Ho" and "H2" are both two characters, yet they leave different tails.
INSTANTIATE_TEST_SUITE_P(
    Transcripts, LastGameStartTable,
    ::testing::Values(
        TextCase{"NoAnnouncementKeepsTheWholeText", "no game here\r\nline two",
                 "no game here\r\nline two"},
        TextCase{"CutDropsTheFirstCharacterOfTheNextLine",
                 "Old:  B - 1 \r\nHost: *** Starting New Game ***\r\nHost:  B - 7 \r\nHost:  G - 52",
                 "ost:  B - 7 \r\nHost:  G - 52"},
        TextCase{"TwoGamesKeepOnlyTheLast",
                 "A: *** Starting New Game ***\r\nA:  B - 1 \r\nB: *** Starting New Game ***\r\n"
                 "B:  G - 52",
                 ":  G - 52"},
        TextCase{"AnnouncementOnTheLastLineLeavesATailOfIt",
                 "Host:  B - 1 \r\nHost: *** Starting New Game ***", "** Starting New Game ***"},
        TextCase{"TailStepsTwoCharactersAtATime", "Ho: *** Starting New Game ***",
                 "* Starting New Game ***"},
        TextCase{"OverlappingAnnouncementsOnTheLastLine",
                 "*** Starting New Game *** Starting New Game ***", "* Starting New Game ***"},
        TextCase{"EarlierGameThenOneOnTheLastLine",
                 "A: *** Starting New Game ***\r\nxB\r\nH2: *** Starting New Game ***",
                 "** Starting New Game ***"},
        TextCase{"TrailingLineBreakLeavesNothing", "H: *** Starting New Game ***\r\n", ""},
        TextCase{"OneCharacterLineAfterItIsDropped", "H: *** Starting New Game ***\r\nX", ""},
        TextCase{"AnyBlanksBeforeTheAnnouncementCut",
                 "HostB:  *** Starting New Game ***\r\nHostB:  B - 7 ", "ostB:  B - 7 "},
        TextCase{"Empty", "", ""}),
    CaseName);

// The announcement sits after 200000 characters with no line break, so it is found far into a
// single line.
TEST(LastGameStart, HandlesAnAnnouncementFarIntoOneHugeLine) {
    const QByteArray filler(200000, 'x');
    const QByteArray text = filler + "H: *** Starting New Game ***";
    EXPECT_EQ(text.mid(LastGameStart(text)), "** Starting New Game ***");
}

struct ListCase {
    const char* name;
    QString item;
    QStringList list;
    bool contained;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListContainsTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListContainsTable, ComparesLowerCased) {
    EXPECT_EQ(ListContains(GetParam().item, GetParam().list), GetParam().contained);
}

// There is no trimming or padding: "7" matches neither "07" nor "7 ". An empty item matches only
// an empty entry, never an empty list.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListContainsTable,
    ::testing::Values(ListCase{"ExactEntry", "52", {"07", "52"}, true},
                      ListCase{"UpperItemLowerEntry", "HOST", {"host"}, true},
                      ListCase{"LowerItemUpperEntry", "abc", {"x", "AbC"}, true},
                      ListCase{"NonAsciiLetters", "\u00c4rger", {"\u00e4rger"}, true},
                      ListCase{"NoPaddingOrTrimming", "7", {"07", "7 "}, false},
                      ListCase{"EmptyList", "07", {}, false},
                      ListCase{"EmptyItemMatchesAnEmptyEntry", "", {"a", ""}, true},
                      ListCase{"EmptyItemNoEmptyEntry", "", {"a"}, false}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
