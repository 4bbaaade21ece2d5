/*
 * Tests Tokenizer::GetToken. It splits a text at a delimiter, carries on from its own kept rest
 * when handed an empty text, and stops at an empty token while Remainder() still holds what
 * follows. The state belongs to the Tokenizer object, so any caller's empty-text call continues
 * where the last caller left off. A token also stays readable after the caller's text changes or
 * goes out of scope.
 */
#include "chat/TextRules.h"
#include "chat/Tokenizer.h"

#include "chat/QtTextPrinting.h"

#include <gtest/gtest.h>

namespace {

// One text handed in, then calls with an empty text until the tokens run out.
struct TokenCase {
    const char* name;
    QString text;
    QStringList tokens;     // results of the first call and the following ones
    QString remainder;      // left after the last of them
};

void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class GetTokenTable : public ::testing::TestWithParam<TokenCase> {};

TEST_P(GetTokenTable, SplitsAtLineBreaksAndKeepsTheRest) {
    Tokenizer tokens;
    QStringList got;
    got << tokens.GetToken(GetParam().text, kLineBreak).toString();
    // The first call hands in the text; later calls pass an empty text until there are as many
    // results as the case expects.
    while (got.size() < GetParam().tokens.size())
        got << tokens.GetToken(QString(), kLineBreak).toString();
    EXPECT_EQ(got, GetParam().tokens);
    EXPECT_EQ(tokens.Remainder().toString(), GetParam().remainder);
}

// "a\r\n\r\nb\r\nc" gives "a", then "" for the empty line, and "b\r\nc" stays in the remainder.
// Only a full CR LF splits, so a lone CR or LF stays inside the token.
INSTANTIATE_TEST_SUITE_P(
    Texts, GetTokenTable,
    ::testing::Values(
        TokenCase{"TwoLines", "a\r\nb", {"a", "b", ""}, ""},
        TokenCase{"NoDelimiterGivesTheWholeText", "abc", {"abc", ""}, ""},
        TokenCase{"EmptyLineStopsWithTheRestKept", "a\r\n\r\nb\r\nc", {"a", ""}, "b\r\nc"},
        TokenCase{"LeadingEmptyLine", "\r\na", {""}, "a"},
        TokenCase{"TrailingLineBreak", "a\r\n", {"a", ""}, ""},
        TokenCase{"LoneCrOrLfIsNoBreak", "a\rb\nc\r\nd", {"a\rb\nc", "d"}, ""},
        TokenCase{"NothingYet", "", {"", ""}, ""}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST(Tokenizer, AnEmptyTextContinuesWhateverTheLastCallerLeft) {
    Tokenizer shared;
    EXPECT_EQ(shared.GetToken("first\r\n\r\nsecond\r\nthird", kLineBreak), u"first");
    EXPECT_EQ(shared.GetToken(QString(), kLineBreak), u"");
    // Another reader now calls with an empty text and picks up the rest.
    EXPECT_EQ(shared.GetToken(QString(), kLineBreak), u"second");
    // A non-empty text replaces whatever remainder was left.
    EXPECT_EQ(shared.GetToken("new\r\ntext", kLineBreak), u"new");
    EXPECT_EQ(shared.Remainder(), u"text");
}

TEST(Tokenizer, ATokenOutlivesTheCallersCopyOfTheText) {
    Tokenizer tokens;
    QStringView line;
    {
        QString text = QStringLiteral("kept\r\nrest");
        line = tokens.GetToken(text, kLineBreak);
        // The caller's buffer is overwritten before it is destroyed; "kept" must still read back,
        // so the token cannot point into the caller's string.
        text.fill(u'z');
    }
    EXPECT_EQ(line, u"kept");
}

TEST(Tokenizer, AnyDelimiterWorks) {
    Tokenizer tokens;
    // The delimiter may be several characters long.
    EXPECT_EQ(tokens.GetToken("a - b - c", u" - "), u"a");
    EXPECT_EQ(tokens.GetToken(QString(), u" - "), u"b");
    EXPECT_EQ(tokens.Remainder(), u"c");
}

}  // namespace
