/*
 * Writes a grid as "!" before each cell's decimal value, and reads that text back. Each field is
 * parsed by hand, so one field that is not a plain signed decimal within Colour's range rejects
 * the whole pattern.
 */
#include "games/PatternText.h"

#include <cstdint>
#include <limits>

namespace {

constexpr QChar kSeparator = QLatin1Char('!');

// An optional sign followed by one or more decimal digits, within 32 bits.
std::optional<Colour> parseCellValue(QStringView field) {
    qsizetype i = 0;
    const bool negative = !field.isEmpty() && field[0] == QLatin1Char('-');
    if (negative || (!field.isEmpty() && field[0] == QLatin1Char('+'))) i = 1;
    if (i == field.size()) return std::nullopt;
    // The limit is one past the maximum so a negative magnitude can reach the minimum. For
    // example, "-2147483648" passes, while "+2147483648" is rejected below.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<Colour>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < field.size(); ++i) {
        const char16_t ch = field[i].unicode();
        if (ch < u'0' || ch > u'9') return std::nullopt;
        magnitude = magnitude * 10 + (ch - u'0');
        if (magnitude > limit) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<Colour>::max()) return std::nullopt;
    return static_cast<Colour>(value);
}

}  // namespace

QString PatternText(const Grid<Colour>& grid) {
    QString text;
    text.reserve(kCellCount * 12);
    for (Colour value : grid) {
        text += kSeparator;
        text += QString::number(value);
    }
    return text;
}

std::optional<Grid<Colour>> ParsePatternText(const QString& text) {
    Grid<Colour> grid{};
    int field = 0;
    for (QStringView part : QStringView(text).tokenize(kSeparator)) {
        // The first token is whatever stands before the first "!", so it is skipped.
        if (field > 0) {
            const std::optional<Colour> value = parseCellValue(part);
            if (!value) return std::nullopt;
            grid[field - 1] = *value;
        }
        // This returns once the 25th value is stored, so any later text is ignored.
        if (++field > kCellCount) return grid;
    }
    return std::nullopt;
}
