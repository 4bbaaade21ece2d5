/*
 * Tests the text form of a colour grid. PatternText writes the 25 colours in cell order as signed
 * decimal numbers, each preceded by '!', and ParsePatternText reads that back into a grid or gives
 * no value when the text is damaged. Round trips cover grids holding the 32-bit extremes, and the
 * rejection table builds each malformed text by swapping one field of a valid one.
 */
#include "games/PatternGrids.h"
#include "games/PatternText.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <limits>

namespace {

TEST(PatternText, WritesABangBeforeEachOfTheTwentyFiveValues) {
    // Twelve values, then the centre cell 12, then twelve more; in the cleared grid only the
    // centre differs.
    QString expected = QStringLiteral("!");
    for (int k = 0; k < 12; ++k) expected += QStringLiteral("16777215!");
    expected += QStringLiteral("255");
    for (int k = 0; k < 12; ++k) expected += QStringLiteral("!16777215");
    EXPECT_EQ(PatternText(ClearedGrid()), expected);
}

TEST(PatternText, WritesTheSystemColourSigned) {
    // The system colour comes out as a negative number, not as its unsigned value.
    EXPECT_TRUE(PatternText(FilledGrid(colours::SystemWindowBackground)).startsWith(QStringLiteral("!-2147483643!")));
}

// Mixes the system colour, zero, minus one and both Colour limits, values that a sign or range
// slip would break.
Grid<Colour> mixedGrid() {
    Grid<Colour> grid = ClearedGrid();
    grid[0] = colours::SystemWindowBackground;
    grid[1] = 0;
    grid[2] = -1;
    grid[3] = std::numeric_limits<Colour>::min();
    grid[24] = std::numeric_limits<Colour>::max();
    return grid;
}

class PatternTextRoundTrip : public ::testing::TestWithParam<Grid<Colour>> {};

TEST_P(PatternTextRoundTrip, ReadsBackTheSameGrid) {
    EXPECT_EQ(ParsePatternText(PatternText(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Grids, PatternTextRoundTrip,
                         ::testing::Values(ClearedGrid(), FilledGrid(colours::SystemWindowBackground),
                                           FilledGrid(colours::Red), mixedGrid()));

TEST(ParsePatternText, IgnoresTextBeforeTheFirstBangAndAfterTheLastCell) {
    const Grid<Colour> grid = mixedGrid();
    // Text before the first '!' and anything after the twenty-fifth value, even a non-number, is
    // skipped.
    EXPECT_EQ(ParsePatternText(QStringLiteral("junk") + PatternText(grid) + QStringLiteral("!7!not a number")), grid);
}

struct DamagedText {
    const char* what;
    QString text;
};

class ParsePatternTextRejects : public ::testing::TestWithParam<DamagedText> {};

TEST_P(ParsePatternTextRejects, Damaged) {
    EXPECT_FALSE(ParsePatternText(GetParam().text).has_value()) << GetParam().text.toStdString();
}

// split puts the empty text before the first '!' at index 0, so cell k is field k + 1; withCell(3,
// "red") replaces the fourth value.
QString withCell(int k, const QString& value) {
    QStringList fields = PatternText(ClearedGrid()).split(QLatin1Char('!'));
    fields[k + 1] = value;
    return fields.join(QLatin1Char('!'));
}

// Each value must be plain decimal digits with at most one leading minus sign and must fit a
// signed 32-bit int; section 0 to 24 keeps the leading empty field and only 24 values.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePatternTextRejects,
    ::testing::Values(DamagedText{"empty", QString()},
                      DamagedText{"no separator", QStringLiteral("255")},
                      DamagedText{"twenty-four cells", PatternText(ClearedGrid()).section(QLatin1Char('!'), 0, 24)},
                      DamagedText{"letters", withCell(3, QStringLiteral("red"))},
                      DamagedText{"empty field", withCell(24, QString())},
                      DamagedText{"blank before", withCell(0, QStringLiteral(" 255"))},
                      DamagedText{"blank after", withCell(0, QStringLiteral("255 "))},
                      DamagedText{"hexadecimal", withCell(5, QStringLiteral("0xFF"))},
                      DamagedText{"sign alone", withCell(5, QStringLiteral("-"))},
                      DamagedText{"double sign", withCell(5, QStringLiteral("--5"))},
                      DamagedText{"fraction", withCell(5, QStringLiteral("2.5"))},
                      DamagedText{"above 32 bits", withCell(7, QStringLiteral("2147483648"))},
                      DamagedText{"below 32 bits", withCell(7, QStringLiteral("-2147483649"))},
                      DamagedText{"far above 32 bits", withCell(7, QStringLiteral("99999999999999999999"))}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "twenty-four cells" becomes
        // twentyfour_cells.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('-'));
        return name.toStdString();
    });

}  // namespace
