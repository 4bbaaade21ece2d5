/*
 * Splits a text into fields one call at a time: next() skips leading spaces, reads a quoted or a
 * plain field, then requires a delimiter (comma, LF or CR LF) and steps past it. pos_ is the only
 * cursor, and damaged_ latches on the first bad field, so a caller that reads a fixed count, as
 * readCellFields does, stops at the first gap or fault.
 */
#include "storage/FieldReader.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct FieldReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(FieldReader)
};

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kSpace = QLatin1Char(' ');
}  // namespace

FieldReader::FieldReader(QString text) : text_(std::move(text)) {}

std::optional<QString> FieldReader::next() {
    // A trailing delimiter leaves pos_ at the end, so "a," yields one field and no empty second
    // one; an empty text yields no field at all.
    if (damaged_ || atEnd()) return std::nullopt;
    skipSpaces();
    std::optional<QString> field =
        !atEnd() && text_[pos_] == kQuote ? readQuoted() : std::optional(readPlain());
    // After a closing quote and its spaces only a delimiter may follow; readPlain always stops at
    // one, so only a quoted field can fail here.
    if (!field || !atDelimiter()) {
        damaged_ = true;
        return std::nullopt;
    }
    skipDelimiter();
    return field;
}

bool FieldReader::lineEndAt(qsizetype i) const {
    // A lone CR is not a line end, so it stays inside a plain field's text.
    if (text_[i] == QLatin1Char('\n')) return true;
    return text_[i] == QLatin1Char('\r') && i + 1 < text_.size() && text_[i + 1] == QLatin1Char('\n');
}

void FieldReader::skipSpaces() {
    while (!atEnd() && text_[pos_] == kSpace) ++pos_;
}

std::optional<QString> FieldReader::readQuoted() {
    const qsizetype start = pos_ + 1;
    qsizetype close = start;
    while (close < text_.size() && text_[close] != kQuote) {
        // Only LF ends the search early, so a quoted field cannot span lines; a lone CR inside the
        // quotes is kept.
        if (text_[close] == QLatin1Char('\n')) return std::nullopt;
        ++close;
    }
    if (close == text_.size()) return std::nullopt;
    pos_ = close + 1;
    skipSpaces();
    return text_.mid(start, close - start);
}

QString FieldReader::readPlain() {
    const qsizetype start = pos_;
    while (!atDelimiter()) ++pos_;
    qsizetype end = pos_;
    while (end > start && text_[end - 1] == kSpace) --end;
    return text_.mid(start, end - start);
}

bool FieldReader::atDelimiter() const {
    return atEnd() || text_[pos_] == kComma || lineEndAt(pos_);
}

void FieldReader::skipDelimiter() {
    if (atEnd()) return;
    // lineEndAt matched a CR only when an LF follows it, so stepping two stays within the text.
    pos_ += text_[pos_] == QLatin1Char('\r') ? 2 : 1;
}

Loaded<Grid<QString>> readCellFields(const QString& text) {
    FieldReader reader(text);
    Grid<QString> fields;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        std::optional<QString> field = reader.next();
        if (!field && reader.damaged())
            return Loaded<Grid<QString>>::failure(
                FieldReaderTexts::tr("field %1 is damaged: a double quote is not closed on its line, "
                                     "or text follows the closing quote").arg(i + 1));
        // Here the text simply ran out: i fields were read, e.g. 24 from a cut-off file.
        if (!field)
            return Loaded<Grid<QString>>::failure(
                FieldReaderTexts::tr("it holds only %1 of the 25 cell values").arg(i));
        fields[i] = *field;
    }
    return Loaded<Grid<QString>>::success(fields);
}
