// What a host says and reads, shared by the demo room's host and
// quorvane-host: the call text must read back, through the player's own
// call parsing, as the number called; the call order holds every number once;
// a registration is read only when it holds 25 two-digit numbers.

#include "calling/BingoCall.h"
#include "calling/CallOrder.h"
#include "calling/CardRegistration.h"
#include "chat/TranscriptDigest.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

namespace {

// A number and the exact text the host says for it.
struct CallCase {
    int number;
    const char* text;
};

void PrintTo(const CallCase& c, std::ostream* out) { *out << c.number; }

class CallTextTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallTextTest, SaysTheColumnAndNumberWithABlankAfterASingleDigit) {
    // The text is a blank, the column letter, " - " and the number. A single-digit number gets a
    // trailing blank, so " B - 1 " and " B - 10" are both seven characters long. The cases show
    // the columns as B 1–15, I 16–30, N 31–45, G 46–60 and O 61–75.
    EXPECT_EQ(calling::callText(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, CallTextTest,
                         ::testing::Values(CallCase{1, " B - 1 "}, CallCase{9, " B - 9 "},
                                           CallCase{10, " B - 10"}, CallCase{15, " B - 15"},
                                           CallCase{16, " I - 16"}, CallCase{30, " I - 30"},
                                           CallCase{31, " N - 31"}, CallCase{46, " G - 46"},
                                           CallCase{60, " G - 60"}, CallCase{61, " O - 61"},
                                           CallCase{75, " O - 75"}));

TEST(CallText, ThePlayersProgramReadsEveryCallAsTheNumberCalled) {
    QStringList lines;
    QStringList expected;
    for (int number = calling::kLowestNumber; number <= calling::kHighestNumber; ++number) {
        // The chat shows what the host says behind its name and ": ".
        lines.append("Host: " + QString::fromStdString(calling::callText(number)));
        // numberText gives the two-digit form, e.g. "01" for 1, as the card cells below show.
        expected.append(QString::fromStdString(calling::numberText(number)));
    }

    // The lines are joined with CRLF and encoded to Windows-1252 as a chat transcript. The
    // digest's calls must list every number, in the order called.
    EXPECT_EQ(DigestTranscript(windows1252::encode(lines.join("\r\n")), 0).calls, expected);
}

TEST(CallOrder, HoldsEveryNumberOnceInAnOrderTheRandomSourceDecides) {
    // Two generators with different seeds; each shuffle draws from the generator it is given.
    std::mt19937 first(1);
    std::mt19937 second(2);
    const calling::CallOrder order = calling::shuffledCallOrder(first);

    calling::CallOrder sorted = order;
    std::sort(sorted.begin(), sorted.end());
    calling::CallOrder all{};
    std::iota(all.begin(), all.end(), 1);
    // The sorted order must equal 1, 2, … through the last number exactly, which rules out any
    // duplicate or missing number.
    EXPECT_EQ(sorted, all);
    // Neither the identity order nor the same order from both seeds, for these seeds.
    EXPECT_NE(order, all);
    EXPECT_NE(order, calling::shuffledCallOrder(second));
}

// A card whose cells are "01".."24" and the centre "99".
std::string cardDigits() {
    // Cells before 12 get cell + 1 and cells after it get the cell index itself, so the run is
    // "01".."12", then "99", then "13".."24". For example, cell 24 gives "24": 25 numbers in 50
    // digits.
    std::string digits;
    for (int cell = 0; cell < calling::kCardCells; ++cell)
        digits += cell == calling::kCentreCell ? "99" : calling::numberText(cell < 12 ? cell + 1 : cell);
    return digits;
}

struct RegistrationCase {
    const char* name;
    std::string text;
    bool readable;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const RegistrationCase& c, std::ostream* out) { *out << c.name; }

class RegistrationTest : public ::testing::TestWithParam<RegistrationCase> {};

TEST_P(RegistrationTest, IsReadOnlyWithTwentyFiveTwoDigitNumbers) {
    const RegistrationCase& c = GetParam();
    // Refused text gives no card rather than a partial one.
    const std::optional<calling::RegisteredCard> card = calling::parseRegistration(c.text);

    ASSERT_EQ(card.has_value(), c.readable);
    if (!card) return;
    // Spot checks on the first cell, the fifth, the centre and the last, which together show the
    // digits were read in pairs and in order.
    EXPECT_EQ((*card)[0], "01");
    EXPECT_EQ((*card)[4], "05");
    EXPECT_EQ((*card)[calling::kCentreCell], "99");
    EXPECT_EQ((*card)[24], "24");
}

// Prefix bytes are written as single-byte text; the same prefix in UTF-8 is refused below, so it
// is matched byte for byte.
const std::string Prefix = "B\xA1ngo ";

// Blanks after the digits are allowed. 48 or 52 digits, an odd count of 49, a letter, blanks
// between the numbers, a UTF-8 prefix or no prefix make the text unreadable.
INSTANTIATE_TEST_SUITE_P(
    Texts, RegistrationTest,
    ::testing::Values(RegistrationCase{"AsThePlayerSendsIt", Prefix + cardDigits(), true},
                      RegistrationCase{"WithBlanksAtTheEnd", Prefix + cardDigits() + "  ", true},
                      RegistrationCase{"OneNumberShort", Prefix + cardDigits().substr(2), false},
                      RegistrationCase{"OneNumberOver", Prefix + cardDigits() + "07", false},
                      RegistrationCase{"ACellNeverSet", Prefix + "0" + cardDigits().substr(2), false},
                      RegistrationCase{"ALetterAmongTheNumbers", Prefix + "0x" + cardDigits().substr(2),
                                       false},
                      RegistrationCase{"SeparatedByBlanks", Prefix + "01 02 03", false},
                      RegistrationCase{"PrefixInUtf8", "B\xC2\xA1ngo " + cardDigits(), false},
                      RegistrationCase{"NoPrefix", cardDigits(), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
