#pragma once
// The line tokenizer that host detection and call parsing share within one
// poll. It keeps a single remainder: a call with an empty text goes on from
// where the last call stopped, whoever made it. The remainder is an offset
// into the text last handed in, so tokenizing a whole transcript is linear.

#include <QString>
#include <QStringView>

class Tokenizer {
public:
    // A non-empty text starts a new tokenization; an empty one continues the
    // current one. Returns the text before the next delimiter and moves past
    // it, or the whole remainder when no delimiter is left. The view stays
    // valid until the next call with a non-empty text.
    QStringView GetToken(const QString& text, QStringView delimiter);

    // What a call with an empty text would read from.
    QStringView Remainder() const { return QStringView(text_).mid(offset_); }
    const QString& text() const { return text_; }
    qsizetype offset() const { return offset_; }

    // Puts the remainder where reading `text` line by line would leave it,
    // for callers that read the lines another way.
    void Resume(const QString& text, qsizetype offset) {
        text_ = text;
        offset_ = offset;
    }

private:
    QString text_;
    qsizetype offset_ = 0;
};
