/*
 * Checks a text against each thing the field readers would split or change, in a fixed order, and
 * returns the first reason found as a translated message.
 */
#include "storage/FieldText.h"

#include "textio/TextFile.h"
#include <QCoreApplication>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct FieldTexts {
    Q_DECLARE_TR_FUNCTIONS(FieldText)
};

}  // namespace

std::optional<QString> FieldTextProblem(const QString& text) {
    if (text.contains(QLatin1Char(',')))
        return FieldTexts::tr("\"%1\" holds a comma, which ends a field").arg(text);
    if (text.contains(QLatin1Char('"')))
        return FieldTexts::tr("\"%1\" holds a double quote, which the files cannot carry").arg(text);
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return FieldTexts::tr("the text holds a line break");
    // Blanks inside a text, as in "1 2", are kept; only blanks at its edges are lost to the
    // reader's trimming.
    if (text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        return FieldTexts::tr("\"%1\" begins or ends with a blank, which a field drops").arg(text);
    if (!textfile::fitsWindows1252(text))
        return FieldTexts::tr("\"%1\" holds characters the files cannot store").arg(text);
    return std::nullopt;
}
