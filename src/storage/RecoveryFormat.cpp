/*
 * Turns recovery state into the lines of the three files and reads them back with FieldReader. The
 * pools file is a run of tag and value pairs, with each pool number after its pool's tag, and it
 * ends with the count tag and the called count. The colours file holds each cell's colour in print
 * form, and the numbers file holds the 25 texts as they are. Reading stops at the first failure
 * and gives a reason that does not name the file.
 */
#include "storage/RecoveryFormat.h"

#include "card/MarkColours.h"
#include "storage/FieldReader.h"
#include "storage/PrintForm.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace {

const QString kCountTag = QStringLiteral("Text5");

// Column 0 is tagged "List1" and column 1 "List2".
QString poolTag(int column) { return QStringLiteral("List%1").arg(column + 1); }

// Reads the value that must follow `tag`, into `value`.
bool readValueAfterTag(FieldReader& reader, QString& value) {
    std::optional<QString> next = reader.next();
    if (!next) return false;
    value = *next;
    return true;
}

QString missingValue(const FieldReader& reader, const QString& tag) {
    // A damaged reader means the value after the tag began an unclosed quote; otherwise the text
    // ended right after the tag.
    if (reader.damaged()) return QStringLiteral("a double quote after \"%1\" is not closed").arg(tag);
    return QStringLiteral("its last line is the tag \"%1\" with no value after it").arg(tag);
}

// A field as an error message quotes it: a damaged file may hold anything,
// so control characters show as "?" and a long field is cut short.
QString shownField(const QString& field) {
    constexpr qsizetype kLongestShown = 24;
    QString shown = field.left(kLongestShown);
    for (QChar& c : shown) {
        // Control characters become '?' so that a damaged file's line breaks and other unprintable
        // characters do not reach the message box.
        if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
    }
    if (field.size() > kLongestShown) shown += QStringLiteral("...");
    return shown;
}

std::optional<Colour> colourOf(const QString& field) {
    bool ok = false;
    // A quoted field keeps the spaces of the print form inside its quotes.
    const int value = field.trimmed().toInt(&ok, 10);
    return ok ? std::optional<Colour>(value) : std::nullopt;
}

int countOf(const QString& field) {
    bool ok = false;
    const qint64 value = field.trimmed().toLongLong(&ok, 10);
    // A count that is not a number reads as 0 instead of failing, and one beyond int's range is
    // clamped, so "9999999999" reads as 2147483647.
    if (!ok) return 0;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool isRecoveryTag(const QString& text) {
    // Only exact text matches, so case matters: "list1" is not a tag.
    for (int column = 0; column < int(std::tuple_size_v<NumberPools::Pools>); ++column) {
        if (text == poolTag(column)) return true;
    }
    return text == kCountTag;
}

QStringList poolsFileLines(const NumberPools::Pools& pools, int calledCount) {
    QStringList lines;
    for (int column = 0; column < int(pools.size()); ++column) {
        // Each number goes on the line after its pool's tag, e.g. "List1" then "7" for a 7 in
        // column 0.
        for (const QString& number : pools[column]) lines << poolTag(column) << number;
    }
    lines << kCountTag << QString::number(calledCount);
    return lines;
}

QStringList coloursFileLines(const Grid<Mark>& marks) {
    QStringList lines;
    // Each mark becomes its colour in print form, e.g. " 255 "; the reader's space skipping and
    // colourOf's trimming undo those spaces.
    for (Mark mark : marks) lines << PrintForm(ColourOf(mark));
    return lines;
}

QStringList numbersFileLines(const Grid<QString>& numbers) {
    return QStringList(numbers.begin(), numbers.end());
}

Loaded<PoolsAndCount> readPoolsFile(const QString& text) {
    FieldReader reader(text);
    PoolsAndCount read;
    bool countRead = false;
    while (std::optional<QString> field = reader.next()) {
        QString value = *field;
        for (int column = 0; column < int(read.pools.size()); ++column) {
            if (value != poolTag(column)) continue;
            if (!readValueAfterTag(reader, value))
                return Loaded<PoolsAndCount>::failure(missingValue(reader, poolTag(column)));
            read.pools[column].append(value);
        }
        // Any field that is not a tag, such as a stray value, is passed over without failing the
        // file.
        if (value != kCountTag) continue;
        if (!readValueAfterTag(reader, value))
            return Loaded<PoolsAndCount>::failure(missingValue(reader, kCountTag));
        // A later count tag overwrites the count from an earlier one.
        read.calledCount = countOf(value);
        countRead = true;
    }
    // The loop also ends on damage, and this tells that case apart from a clean end of the text.
    if (reader.damaged()) return Loaded<PoolsAndCount>::failure(QStringLiteral("a double quote is not closed"));
    if (!countRead)
        return Loaded<PoolsAndCount>::failure(QStringLiteral("it holds no called count (\"%1\")").arg(kCountTag));
    return Loaded<PoolsAndCount>::success(read);
}

Loaded<Grid<Mark>> readColoursFile(const QString& text) {
    const Loaded<Grid<QString>> fields = readCellFields(text);
    if (!fields.ok()) return Loaded<Grid<Mark>>::failure(fields.error);
    Grid<Mark> marks{};
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const QString& field = (*fields.value)[i];
        const std::optional<Colour> colour = colourOf(field);
        if (!colour)
            return Loaded<Grid<Mark>>::failure(
                QStringLiteral("the colour of cell %1, \"%2\", is not a whole number").arg(i).arg(shownField(field)));
        const std::optional<Mark> mark = MarkOf(*colour);
        if (!mark)
            return Loaded<Grid<Mark>>::failure(
                QStringLiteral("the colour of cell %1, \"%2\", is not one this program paints a cell in").arg(i).arg(shownField(field)));
        marks[i] = *mark;
    }
    return Loaded<Grid<Mark>>::success(marks);
}

Loaded<Grid<QString>> readNumbersFile(const QString& text) { return readCellFields(text); }
