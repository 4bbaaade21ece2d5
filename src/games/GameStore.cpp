/*
 * Reads and writes the two game stores, each a text file of marker and item line pairs decoded as
 * Windows-1252. Reading gathers the items by section, requires every section to hold the same
 * count, and builds one record per position. A record that does not parse is kept as read, with
 * its place among the usable ones, so that saving writes it back unchanged. A problem found while
 * reading stays in the basis and may block saving. A store that yields nothing usable is first
 * copied aside. Saving checks every name, writes the sections one after another and replaces the
 * file through a staged copy.
 */
#include "games/GameStore.h"

#include "games/PatternText.h"
#include "textio/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>
#include <QCoreApplication>

namespace {

// The markers in item order. BingoSection below indexes this list, so the two must keep the same
// order.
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
// JackPot stores the name before the pattern, unlike Bingo.
enum JackPotSection { JackPotName, JackPotPattern, JackPotSelector };

using SectionItems = std::vector<QStringList>;

// Walks the text's lines in marker/item pairs. The line after a marker is
// always an item, even when it reads like a marker; a line that is no marker
// is skipped, and so is a marker on the last line. Lines end at LF, with the
// CR before it dropped; a lone CR stays in its line.
SectionItems readSections(const QString& text, const QStringList& sections) {
    SectionItems items(sections.size());
    // -1 means the next line is read as a marker; otherwise it holds the section whose item comes
    // next.
    qsizetype pendingSection = -1;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = text.size();
        qsizetype lineEnd = end;
        // Only a CR just before the LF, or at the very end of the text, is dropped.
        if (lineEnd > start && text[lineEnd - 1] == QLatin1Char('\r')) --lineEnd;
        const QStringView line = QStringView(text).sliced(start, lineEnd - start);
        if (pendingSection >= 0) {
            items[pendingSection].append(line.toString());
            pendingSection = -1;
        } else {
            // indexOf gives -1 for a line that is no marker, so the line is skipped. A marker on
            // the last line leaves a pending section that is never filled.
            pendingSection = sections.indexOf(line);
        }
        // For example, "List1\r\nA\n" gives the lines "List1" and "A", and the trailing LF adds no
        // empty line because start then equals the size.
        start = end + 1;
    }
    return items;
}

// Builds text such as "List1: 3, List2: 2, ..." for the SectionsDisagree message.
QString sectionCounts(const SectionItems& items, const QStringList& sections) {
    QStringList counts;
    for (qsizetype s = 0; s < qsizetype(items.size()); ++s)
        counts.append(QStringLiteral("%1: %2").arg(sections[s]).arg(items[s].size()));
    return counts.join(QStringLiteral(", "));
}

// Every section must hold as many items as the first; a store with no items at all agrees.
bool countsAgree(const SectionItems& items) {
    return std::all_of(items.begin(), items.end(),
                       [&](const QStringList& section) { return section.size() == items[0].size(); });
}

// The stored flag read as a whole number, as the selection reads it: any
// value but 0 means twisted. A text that is no number cannot be used.
std::optional<bool> parseTwistedFlag(const QString& text) {
    const QString number = text.trimmed();
    // One leading sign is allowed; an empty text or a lone "-" cannot be used.
    qsizetype i = number.startsWith(QLatin1Char('-')) || number.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (i == number.size()) return std::nullopt;
    bool nonZero = false;
    for (; i < number.size(); ++i) {
        // isDigit also accepts non-ASCII digits, so the test past 0x7f keeps only 0 to 9. For
        // example, " 007 " gives true, "-0" gives false and "1.0" cannot be used. No value is
        // computed, so a long run of digits cannot overflow.
        if (!number[i].isDigit() || number[i].unicode() > 0x7f) return std::nullopt;
        nonZero = nonZero || number[i] != QLatin1Char('0');
    }
    return nonZero;
}

std::optional<BingoGameRecord> bingoRecordOf(const QStringList& items) {
    const auto pattern = ParsePatternText(items[BingoPattern]);
    const auto orientation2 = ParsePatternText(items[BingoOrientation2]);
    const auto orientation3 = ParsePatternText(items[BingoOrientation3]);
    const auto orientation4 = ParsePatternText(items[BingoOrientation4]);
    const auto twisted = parseTwistedFlag(items[BingoTwisted]);
    // One unusable field makes the whole record unusable; the name itself cannot fail.
    if (!pattern || !orientation2 || !orientation3 || !orientation4 || !twisted) return std::nullopt;
    // The Combo1 item is not read; bingoItem writes the name there.
    return BingoGameRecord{*pattern, *orientation2, *orientation3, *orientation4, *twisted, items[BingoName]};
}

std::optional<JackPotGameRecord> jackPotRecordOf(const QStringList& items) {
    const auto pattern = ParsePatternText(items[JackPotPattern]);
    if (!pattern) return std::nullopt;
    return JackPotGameRecord{items[JackPotName], *pattern};
}

template <typename Record, typename RecordOf>
StoreContent<Record> parseStore(const QByteArray& bytes, const QStringList& sections, RecordOf recordOf) {
    StoreContent<Record> content;
    const SectionItems items = readSections(windows1252::decode(bytes), sections);
    // When the counts disagree, no record is built, since positions across sections cannot be
    // trusted.
    if (!countsAgree(items)) {
        content.basis.problem =
            StoreProblem{StoreProblem::Kind::SectionsDisagree, {}, {}, sectionCounts(items, sections)};
        return content;
    }
    const qsizetype count = items[0].size();
    // An empty file is a new store with no problem. Non-empty bytes without a single pair, such as
    // text with no marker, are NoGames.
    if (count == 0 && !bytes.isEmpty()) {
        content.basis.problem = StoreProblem{StoreProblem::Kind::NoGames, {}, {}, {}};
        return content;
    }
    for (qsizetype i = 0; i < count; ++i) {
        QStringList recordItems;
        // Item i of every section, in section order, so recordItems[k] is the item of section k.
        for (const QStringList& section : items) recordItems.append(section[i]);
        if (auto record = recordOf(recordItems))
            content.records.append(std::move(*record));
        else
            content.basis.kept.append({content.records.size(), recordItems});
    }
    if (!content.basis.kept.isEmpty()) {
        const qsizetype unusable = content.basis.kept.size();
        // Counted in the message, for example "1 game" or "3 games".
        content.basis.problem = StoreProblem{StoreProblem::Kind::UnusableRecords, {}, {},
                                             unusable == 1 ? QStringLiteral("1 game")
                                                           : QStringLiteral("%1 games").arg(unusable)};
    }
    return content;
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
    return record.name;
}

QString jackPotItem(const JackPotGameRecord& record, int section) {
    return section == JackPotPattern ? PatternText(record.pattern) : record.name;
}

// One store entry: a record in use or a record kept as read.
template <typename Record>
struct Entry {
    const Record* record = nullptr;
    const KeptRecord* kept = nullptr;
};

// The records in store order, each kept record in its place among them.
template <typename Record>
std::vector<Entry<Record>> storeOrder(const QList<Record>& records, const QList<KeptRecord>& kept) {
    std::vector<Entry<Record>> entries;
    entries.reserve(records.size() + kept.size());
    qsizetype nextKept = 0;
    // r runs one past the end, so kept records placed at or beyond the last usable record come
    // last. For example, records A and B with one kept record K whose usableBefore is 1 give A, K,
    // B.
    for (qsizetype r = 0; r <= records.size(); ++r) {
        for (; nextKept < kept.size() && (kept[nextKept].usableBefore <= r || r == records.size()); ++nextKept)
            entries.push_back({nullptr, &kept[nextKept]});
        if (r < records.size()) entries.push_back({&records[r], nullptr});
    }
    return entries;
}

// Every pair of the first section in store order, then the next section.
template <typename Record, typename ItemOf>
Loaded<QByteArray> storeBytes(const QStringList& sections, const QList<Record>& records,
                              const QList<KeptRecord>& kept, ItemOf itemOf) {
    for (const Record& record : records) {
        // A single unkeepable name fails the whole save before anything is laid out.
        if (const auto problem = GameNameProblem(record.name)) return Loaded<QByteArray>::failure(*problem);
    }
    const std::vector<Entry<Record>> entries = storeOrder(records, kept);
    QStringList lines;
    lines.reserve(2 * sections.size() * qsizetype(entries.size()));
    for (int section = 0; section < sections.size(); ++section) {
        for (const Entry<Record>& entry : entries) {
            lines.append(sections[section]);
            // value() gives an empty item for a section that a kept record lacks. For two games
            // the file reads List1, p1, List1, p2, List2, and so on.
            lines.append(entry.record ? itemOf(*entry.record, section) : entry.kept->items.value(section));
        }
    }
    return Loaded<QByteArray>::success(textfile::lineFileBytes(lines));
}

// A free name for the copy of a damaged store, or the name of a copy that
// already holds these very bytes.
QString asideName(const QString& path, const QByteArray& bytes) {
    // Tries up to 100 names: ".damaged", then ".damaged.1" to ".damaged.99"; it gives an empty
    // name when every one holds other bytes.
    for (int n = 0; n < 100; ++n) {
        const QString candidate = n == 0 ? path + QStringLiteral(".damaged")
                                         : path + QStringLiteral(".damaged.%1").arg(n);
        if (!QFileInfo::exists(candidate)) return candidate;
        // A copy counts only if it holds exactly these bytes, so reading the same damaged store
        // again reuses one copy.
        const textfile::ReadBytes existing = textfile::readBytesUpTo(candidate, bytes.size());
        if (existing.ok() && existing.bytes == bytes) return candidate;
    }
    return {};
}

QString keepAside(const QString& path, const QByteArray& bytes) {
    const QString aside = asideName(path, bytes);
    if (aside.isEmpty()) return {};
    // A matching copy already exists and is not written again.
    if (QFileInfo::exists(aside)) return aside;
    // A failed write gives an empty path, which means no copy was made.
    return textfile::writeBytes(aside, bytes).ok ? aside : QString();
}

// Integer division: 1536 bytes reads "1 kB".
QString sizeText(qint64 bytes) { return QStringLiteral("%1 kB").arg(bytes / 1024); }

template <typename Record, typename Parse>
StoreContent<Record> readStore(const QString& path, Parse parse) {
    const textfile::ReadBytes read = textfile::readBytesUpTo(path, kMaxStoreBytes);
    StoreContent<Record> content;
    switch (read.status) {
    // A missing file is an empty store with no problem, the same as a new one.
    case textfile::ReadBytes::Status::Missing: return content;
    case textfile::ReadBytes::Status::CannotOpen:
        content.basis.problem = StoreProblem{StoreProblem::Kind::Unreadable, path, {}, read.error};
        return content;
    case textfile::ReadBytes::Status::TooLarge:
        content.basis.problem = StoreProblem{StoreProblem::Kind::TooLarge, path, {},
                                             QStringLiteral("%1, more than %2").arg(sizeText(QFileInfo(path).size()),
                                                                                  sizeText(kMaxStoreBytes))};
        return content;
    case textfile::ReadBytes::Status::Read: break;
    }
    content = parse(read.bytes);
    if (content.basis.problem) {
        // parse cannot know the path, so it is filled in here.
        content.basis.problem->path = path;
        // Saving writes a new store over the file; what it held stays in the copy.
        if (!content.records.isEmpty() || !content.basis.kept.isEmpty()) return content;
        content.basis.problem->keptAsidePath = keepAside(path, read.bytes);
    }
    return content;
}

QString stagedStore(const QString& path) { return path + QStringLiteral(".next"); }

// The new store is written in full beside the file and renamed over it, so a
// kill at any moment leaves the old store or the new one; a ".next" file left
// by a cut-off save is removed at the next start.
textfile::WriteResult replaceStore(const QString& path, const QByteArray& bytes) {
    textfile::WriteResult written = textfile::writeSynced(stagedStore(path), bytes);
    if (written.ok) written = textfile::renameOver(stagedStore(path), path);
    // After any failed step the staged file is removed, so no ".next" is left behind.
    if (!written.ok) QFile::remove(stagedStore(path));
    return written;
}

template <typename Record>
textfile::WriteResult writeStore(const QString& path, const Loaded<QByteArray>& bytes, const StoreBasis& basis) {
    // Starts as a failure, so only replaceStore can report success.
    textfile::WriteResult result{false, {}};
    // A blocking basis problem is reported ahead of a bad-name error.
    if (basis.problem && basis.problem->blocksSaving())
        result.error = basis.problem->message();
    else if (!bytes.ok())
        result.error = bytes.error;
    else
        result = replaceStore(path, *bytes.value);
    if (!result.ok) {
        // Every failure is wrapped with the store's native path.
        result.error = QCoreApplication::translate("GameStore", "The games could not be saved in %1.\n%2")
                           .arg(QDir::toNativeSeparators(path), result.error);
    }
    return result;
}

}  // namespace

std::optional<QString> GameNameProblem(const QString& name) {
    // Shown with the breaks turned into spaces, so the message keeps the name on one line.
    if (name.contains(QLatin1Char('\n')))
        return QCoreApplication::translate("GameStore",
                                           "The game name \"%1\" holds a line break, which the game store "
                                           "cannot keep.")
            .arg(QString(name).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // The store is decoded as Windows-1252, so a name outside it could not be read back.
    if (!textfile::fitsWindows1252(name))
        return QCoreApplication::translate("GameStore", "The game name \"%1\" holds characters the game store "
                                                        "cannot keep.")
            .arg(name);
    return std::nullopt;
}

QString BingoStorePath(const QString& folder) {
    return textfile::pathIn(folder, QStringLiteral("Quorvane.bak"));
}

QString JackPotStorePath(const QString& folder) {
    return textfile::pathIn(folder, QStringLiteral("JackPotCrd.bak"));
}

BingoStoreContent ParseBingoStore(const QByteArray& bytes) {
    return parseStore<BingoGameRecord>(bytes, bingoSections(), bingoRecordOf);
}

JackPotStoreContent ParseJackPotStore(const QByteArray& bytes) {
    return parseStore<JackPotGameRecord>(bytes, jackPotSections(), jackPotRecordOf);
}

Loaded<QByteArray> BingoStoreBytes(const QList<BingoGameRecord>& records, const QList<KeptRecord>& kept) {
    return storeBytes(bingoSections(), records, kept, bingoItem);
}

Loaded<QByteArray> JackPotStoreBytes(const QList<JackPotGameRecord>& records, const QList<KeptRecord>& kept) {
    return storeBytes(jackPotSections(), records, kept, jackPotItem);
}

BingoStoreContent ReadBingoStore(const QString& folder) {
    return readStore<BingoGameRecord>(BingoStorePath(folder), ParseBingoStore);
}

JackPotStoreContent ReadJackPotStore(const QString& folder) {
    return readStore<JackPotGameRecord>(JackPotStorePath(folder), ParseJackPotStore);
}

// Problems and kept records are dropped; only the usable games remain.
QList<BingoGameRecord> LoadBingoStore(const QString& folder) { return ReadBingoStore(folder).records; }

QList<JackPotGameRecord> LoadJackPotStore(const QString& folder) { return ReadJackPotStore(folder).records; }

textfile::WriteResult SaveBingoStore(const QString& folder, const QList<BingoGameRecord>& records,
                                     const StoreBasis& basis) {
    // The bytes are built before the basis is checked; a bad name reaches writeStore through
    // Loaded.
    return writeStore<BingoGameRecord>(BingoStorePath(folder), BingoStoreBytes(records, basis.kept), basis);
}

textfile::WriteResult SaveJackPotStore(const QString& folder, const QList<JackPotGameRecord>& records,
                                       const StoreBasis& basis) {
    return writeStore<JackPotGameRecord>(JackPotStorePath(folder), JackPotStoreBytes(records, basis.kept), basis);
}

// Removes any staged ".next" files a cut-off save left behind, and must run before the next save
// of either store.
void SettleGameStores(const QString& folder) {
    QFile::remove(stagedStore(BingoStorePath(folder)));
    QFile::remove(stagedStore(JackPotStorePath(folder)));
}
