/*
 * Checks FieldReader, which splits text into fields at commas and line ends, drops quotes and the
 * spaces outside them, and marks itself damaged at a broken quoted field. It also checks
 * readCellFields, which takes the first 25 fields of a text into a grid. The tables feed Latin-1
 * texts through next() until it returns nothing.
 */
#include "storage/FieldReader.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Collects fields until next() returns nothing; a damaged reader also ends the loop, so callers
// check damaged() separately.
QStringList allFields(FieldReader& reader) {
    QStringList fields;
    while (std::optional<QString> field = reader.next()) fields << *field;
    return fields;
}

struct FieldCase {
    const char* name;
    const char* text;
    QStringList fields;
};

// Names the case in failure messages instead of dumping the struct's bytes.
void PrintTo(const FieldCase& field, std::ostream* out) { *out << field.name; }

class FieldTable : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldTable, SplitsAtCommasAndLineEndsAndDropsQuotesAndOuterSpaces) {
    FieldReader reader(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(allFields(reader), GetParam().fields);
    EXPECT_FALSE(reader.damaged());
}

// EmptyLineIsAnEmptyField gets "" from the blank middle line, while EmptyText gives no field at
// all; a CR LF and a lone LF each end a line.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldTable,
    ::testing::Values(
        FieldCase{"Quoted", "\"07\"\r\n\"FS\"\r\n", {"07", "FS"}},
        FieldCase{"Unquoted", "07\r\n08\r\n", {"07", "08"}},
        FieldCase{"SpacesOutsideQuotes", "  \"07\"  \r\n  08  \r\n", {"07", "08"}},
        FieldCase{"SpacesInsideQuotesKept", "\" 255 \"\r\n", {" 255 "}},
        FieldCase{"CommasSeparateFieldsOnOneLine", "\"07\", 08 ,09\r\n", {"07", "08", "09"}},
        FieldCase{"CommaInsideQuotes", "\"a,b\"\r\n", {"a,b"}},
        FieldCase{"EmptyLineIsAnEmptyField", "07\r\n\r\n08\r\n", {"07", "", "08"}},
        FieldCase{"LoneLineFeed", "07\n08\n", {"07", "08"}},
        FieldCase{"LastLineWithoutLineEnd", "07\r\n08", {"07", "08"}},
        FieldCase{"EmptyText", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

class DamagedFieldTable : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedFieldTable, StopsAtABrokenQuotedField) {
    FieldReader reader(QString::fromLatin1(GetParam()));
    // In every case the first line is sound, so one field reads before the break.
    EXPECT_EQ(reader.next(), QString("07"));
    EXPECT_FALSE(reader.next().has_value());
    EXPECT_TRUE(reader.damaged());
    // Once damaged, the reader gives nothing on later calls too.
    EXPECT_FALSE(reader.next().has_value());
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedFieldTable,
                         ::testing::Values("07\r\n\"08\r\n\"09\"\r\n",   // quote closed on a later line
                                           "07\r\n\"08",               // never closed
                                           "07\r\n\"08\"9\r\n"));      // text after the closing quote

TEST(ReadCellFields, TakesTheFirst25FieldsAndReportsHowManyAShortTextHolds) {
    QString text;
    for (int i = 1; i <= 25; ++i) text += QStringLiteral("%1\r\n").arg(i);
    // The 26th line opens a quote it never closes; because only 25 fields are taken, it is never
    // reached.
    const Loaded<Grid<QString>> whole = readCellFields(text + "\"never read\r\n");
    ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
    EXPECT_EQ((*whole.value)[24], "25");

    // Cuts just before "25", leaving 24 full lines, and the error must report the 24 found.
    const Loaded<Grid<QString>> shortText = readCellFields(text.left(text.lastIndexOf("25")));
    EXPECT_FALSE(shortText.ok());
    EXPECT_TRUE(shortText.error.contains("only 24 of the 25")) << shortText.error.toStdString();
}

}  // namespace
