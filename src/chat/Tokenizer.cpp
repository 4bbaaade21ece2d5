/*
 * Cuts tokens by moving an offset through the held text, so no token copies it.
 */
#include "chat/Tokenizer.h"

QStringView Tokenizer::GetToken(const QString& text, QStringView delimiter) {
    if (!text.isEmpty()) {
        text_ = text;
        offset_ = 0;
    }
    const QStringView rest = Remainder();
    const qsizetype at = rest.indexOf(delimiter);
    // Without a delimiter the rest is the last token, and later calls then return empty views.
    if (at < 0) {
        offset_ = text_.size();
        return rest;
    }
    offset_ += at + delimiter.size();
    return rest.left(at);
}
