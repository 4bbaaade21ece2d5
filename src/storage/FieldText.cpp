#include "storage/FieldText.h"

#include "textio/TextFile.h"

std::optional<QString> FieldTextProblem(const QString& text) {
    if (text.contains(QLatin1Char(',')))
        return QStringLiteral("\"%1\" holds a comma, which ends a field").arg(text);
    if (text.contains(QLatin1Char('"')))
        return QStringLiteral("\"%1\" holds a double quote, which the files cannot carry").arg(text);
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return QStringLiteral("the text holds a line break");
    if (text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        return QStringLiteral("\"%1\" begins or ends with a blank, which a field drops").arg(text);
    if (!textfile::fitsWindows1252(text))
        return QStringLiteral("\"%1\" holds characters the files cannot store").arg(text);
    return std::nullopt;
}
