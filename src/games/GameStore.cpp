#include "games/GameStore.h"

#include "games/PatternText.h"

#include <QDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QStringList& bingoSections() {
    static const QStringList sections = {
        QStringLiteral("List1"), QStringLiteral("List2"), QStringLiteral("List3"), QStringLiteral("List4"),
        QStringLiteral("List5"), QStringLiteral("List6"), QStringLiteral("Combo1"),
    };
    return sections;
}
enum BingoSection { BingoPattern, BingoOrientation2, BingoOrientation3, BingoOrientation4, BingoTwisted, BingoName, BingoSelector };

const QStringList& jackPotSections() {
    static const QStringList sections = {QStringLiteral("List1"), QStringLiteral("List2"), QStringLiteral("Combo1")};
    return sections;
}
enum JackPotSection { JackPotName, JackPotPattern, JackPotSelector };

using SectionItems = std::vector<QStringList>;

// Walks the file's lines in marker/item pairs. The line after a marker is
// always an item, even when it reads like a marker; a line that is no marker
// is skipped, and so is a marker on the last line.
SectionItems readSections(const QString& path, const QStringList& sections) {
    SectionItems items(sections.size());
    const std::optional<QStringList> lines = textfile::readLines(path);
    if (!lines) return items;
    qsizetype i = 0;
    while (i + 1 < lines->size()) {
        const qsizetype section = sections.indexOf(lines->at(i));
        if (section < 0) {
            ++i;
            continue;
        }
        items[section].append(lines->at(i + 1));
        i += 2;
    }
    return items;
}

// Records are numbered across the sections; a record exists only where every
// section that carries its fields has an item for it. The selector section
// repeats the names and is not needed to rebuild a record.
qsizetype wholeRecordCount(const SectionItems& items, qsizetype fieldSections) {
    qsizetype count = items[0].size();
    for (qsizetype s = 1; s < fieldSections; ++s) count = std::min(count, items[s].size());
    return count;
}

std::optional<bool> parseTwistedFlag(const QString& text) {
    if (text == QLatin1String("0")) return false;
    if (text == QLatin1String("1")) return true;
    return std::nullopt;
}

std::optional<BingoGameRecord> bingoRecordAt(const SectionItems& items, qsizetype i) {
    const auto pattern = ParsePatternText(items[BingoPattern][i]);
    const auto orientation2 = ParsePatternText(items[BingoOrientation2][i]);
    const auto orientation3 = ParsePatternText(items[BingoOrientation3][i]);
    const auto orientation4 = ParsePatternText(items[BingoOrientation4][i]);
    const auto twisted = parseTwistedFlag(items[BingoTwisted][i]);
    if (!pattern || !orientation2 || !orientation3 || !orientation4 || !twisted) return std::nullopt;
    return BingoGameRecord{*pattern, *orientation2, *orientation3, *orientation4, *twisted, items[BingoName][i]};
}

std::optional<JackPotGameRecord> jackPotRecordAt(const SectionItems& items, qsizetype i) {
    const auto pattern = ParsePatternText(items[JackPotPattern][i]);
    if (!pattern) return std::nullopt;
    return JackPotGameRecord{items[JackPotName][i], *pattern};
}

// An item is one line of the file; a line break inside a name would split it
// and shift every pair after it.
QString singleLine(QString item) {
    item.replace(QLatin1String("\r\n"), QLatin1String(" "));
    item.replace(QLatin1Char('\r'), QLatin1Char(' '));
    item.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return item;
}

QString bingoItem(const BingoGameRecord& record, int section) {
    switch (section) {
    case BingoPattern: return PatternText(record.pattern);
    case BingoOrientation2: return PatternText(record.orientation2);
    case BingoOrientation3: return PatternText(record.orientation3);
    case BingoOrientation4: return PatternText(record.orientation4);
    case BingoTwisted: return record.twisted ? QStringLiteral("1") : QStringLiteral("0");
    case BingoName:
    case BingoSelector: break;
    }
    return singleLine(record.name);
}

QString jackPotItem(const JackPotGameRecord& record, int section) {
    return section == JackPotPattern ? PatternText(record.pattern) : singleLine(record.name);
}

// Every pair of the first section in record order, then the next section.
template <typename Record, typename ItemOf>
QStringList storeLines(const QStringList& sections, const QList<Record>& records, ItemOf itemOf) {
    QStringList lines;
    lines.reserve(2 * sections.size() * records.size());
    for (int section = 0; section < sections.size(); ++section) {
        for (const Record& record : records) {
            lines.append(sections[section]);
            lines.append(itemOf(record, section));
        }
    }
    return lines;
}

textfile::WriteResult writeStore(const QString& path, const QStringList& lines) {
    textfile::WriteResult result = textfile::writeLines(path, lines);
    if (!result.ok) {
        result.error = QStringLiteral("The games could not be saved in %1.\n%2")
                           .arg(QDir::toNativeSeparators(path), result.error);
    }
    return result;
}

}  // namespace

QString BingoStorePath(const QString& folder) {
    return textfile::pathIn(folder, QStringLiteral("Quorvane.bak"));
}

QString JackPotStorePath(const QString& folder) {
    return textfile::pathIn(folder, QStringLiteral("JackPotCrd.bak"));
}

QList<BingoGameRecord> LoadBingoStore(const QString& folder) {
    const SectionItems items = readSections(BingoStorePath(folder), bingoSections());
    QList<BingoGameRecord> records;
    const qsizetype count = wholeRecordCount(items, BingoSelector);
    records.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (auto record = bingoRecordAt(items, i)) records.append(std::move(*record));
    }
    return records;
}

QList<JackPotGameRecord> LoadJackPotStore(const QString& folder) {
    const SectionItems items = readSections(JackPotStorePath(folder), jackPotSections());
    QList<JackPotGameRecord> records;
    const qsizetype count = wholeRecordCount(items, JackPotSelector);
    records.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (auto record = jackPotRecordAt(items, i)) records.append(std::move(*record));
    }
    return records;
}

textfile::WriteResult SaveBingoStore(const QString& folder, const QList<BingoGameRecord>& records) {
    return writeStore(BingoStorePath(folder), storeLines(bingoSections(), records, bingoItem));
}

textfile::WriteResult SaveJackPotStore(const QString& folder, const QList<JackPotGameRecord>& records) {
    return writeStore(JackPotStorePath(folder), storeLines(jackPotSections(), records, jackPotItem));
}
