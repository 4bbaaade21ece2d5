#pragma once
// Which texts the card and recovery files can carry as one field. Their
// readers end a field at a comma or a line end, drop the blanks around it and
// take a double-quoted field without its quotes, with no way to write a quote
// inside one. The recovery files write their texts without quotes, the card
// files within them; a card cell goes into both, so one rule serves both.

#include <QString>

#include <optional>

// Why `text` would not be read back the same from a field, or nullopt when it
// would be: it holds a comma, a double quote or a line break, begins or ends
// with a blank, or has characters without a Windows-1252 form.
std::optional<QString> FieldTextProblem(const QString& text);
