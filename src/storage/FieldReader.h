#pragma once
// Reads the comma-and-line separated fields of the card and recovery files.
// A field is the text up to the next comma or line end; spaces around it are
// not significant; a field in double quotes is taken without them (and may
// then hold commas). Fields are read one at a time, so nothing after the last
// field a caller asks for is ever looked at.

#include "card/CellIndex.h"
#include "storage/Loaded.h"

#include <QString>

#include <optional>

class FieldReader {
public:
    explicit FieldReader(QString text);

    // The next field; nullopt at the end of the text, or when the field is
    // damaged (see damaged()). After damage every call yields nullopt.
    std::optional<QString> next();

    // A quoted field whose closing quote is missing on its line, or that is
    // followed by more text before the comma or line end.
    bool damaged() const { return damaged_; }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    bool lineEndAt(qsizetype i) const;
    void skipSpaces();
    std::optional<QString> readQuoted();
    QString readPlain();
    bool atDelimiter() const;
    void skipDelimiter();

    QString text_;
    qsizetype pos_ = 0;
    bool damaged_ = false;
};

// The first 25 fields of `text`, one per cell in cell order. On failure the
// error says what is wrong with the text (the caller names the file).
Loaded<Grid<QString>> readCellFields(const QString& text);
