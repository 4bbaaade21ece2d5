/*
 * Matches the first word of a channel line, case-insensitively, against a fixed table of seven
 * command words and keeps the trimmed rest of the line as the argument.
 */
#include "host/OperatorCommand.h"

#include <array>
#include <utility>

std::optional<OperatorCommand> ReadOperatorCommand(const QString& text) {
    using Kind = OperatorCommand::Kind;
    static const std::array<std::pair<QLatin1StringView, Kind>, 7> kWords{{
        {QLatin1StringView("!start"), Kind::Start},
        {QLatin1StringView("!stop"), Kind::Stop},
        {QLatin1StringView("!pause"), Kind::Pause},
        {QLatin1StringView("!resume"), Kind::Resume},
        {QLatin1StringView("!pace"), Kind::Pace},
        {QLatin1StringView("!game"), Kind::Game},
        {QLatin1StringView("!winners"), Kind::Winners},
    }};
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    // "  !PACE  2.5 " trims to "!PACE  2.5", giving the word "!PACE", which matches !pace, and the
    // argument "2.5". Only a space splits the word off, so a tab leaves the whole line as the
    // word, which then matches nothing.
    const QString word = blank < 0 ? trimmed : trimmed.first(blank);
    for (const auto& [name, kind] : kWords)
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return OperatorCommand{kind, blank < 0 ? QString() : trimmed.sliced(blank + 1).trimmed()};
    return std::nullopt;
}
