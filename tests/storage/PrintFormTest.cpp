/*
 * Checks that PrintForm writes a qint32 as a space before a non-negative number or a minus sign
 * before a negative one, then the digits and one trailing space.
 */
#include "storage/PrintForm.h"

#include "support/QtTextPrinting.h"
#include "card/Colour.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct PrintCase {
    qint32 number;
    const char* written;
};

class PrintFormTable : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintFormTable, SignOrSpaceBeforeTheDigitsAndOneSpaceAfter) {
    EXPECT_EQ(PrintForm(GetParam().number), QString::fromLatin1(GetParam().written));
}

// Includes both ends of the qint32 range: the minimum -2147483648 gets its sign with no space
// before it, and the maximum gets the leading space.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PrintFormTable,
    ::testing::Values(PrintCase{0, " 0 "}, PrintCase{colours::Red, " 255 "},
                      PrintCase{colours::White, " 16777215 "}, PrintCase{-1, "-1 "},
                      PrintCase{colours::SystemWindowBackground, "-2147483643 "},
                      PrintCase{std::numeric_limits<qint32>::min(), "-2147483648 "},
                      PrintCase{std::numeric_limits<qint32>::max(), " 2147483647 "}));

}  // namespace
