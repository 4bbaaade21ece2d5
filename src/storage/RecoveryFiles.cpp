/*
 * Joins the recovery line formats with the sealed set replacement. Writing checks every pool
 * number and cell text first, then builds the three files' bytes and hands them to
 * ReplaceRecoverySet as one list. Reading asks ReadRecoverySet for the whole set and turns any
 * set-level outcome into a message naming a file. Otherwise it parses pools, colours and numbers
 * in that order and stops at the first failure. A RecoveryState is returned only when all three
 * files parse and every text passes the same check that writing applies.
 */
#include "storage/RecoveryFiles.h"

#include "storage/FieldText.h"
#include "storage/RecoveryFormat.h"
#include "storage/RecoverySet.h"
#include "textio/Windows1252.h"

#include <QDir>

#include <optional>

namespace {

using ReadState = Loaded<RecoveryState>;

// Built once on first call and shared by reading and settling, so both handle the same three
// names.
const QStringList& setNames() {
    static const QStringList names = {kPoolsFileName, kColoursFileName, kNumbersFileName};
    return names;
}

QString shownPath(const QString& folder, const QString& name) {
    return QDir::toNativeSeparators(textfile::pathIn(folder, name));
}

Grid<Mark> marksOf(const Card& card) {
    Grid<Mark> marks{};
    for (CellIndex i = 0; i < kCellCount; ++i) marks[i] = card.CellMark(i);
    return marks;
}

Grid<QString> numbersOf(const Card& card) {
    Grid<QString> numbers;
    for (CellIndex i = 0; i < kCellCount; ++i) numbers[i] = card.CellNumber(i);
    return numbers;
}

// Puts the file's shown path before a reader's reason; the reasons come without a final stop,
// which this text adds.
QString damaged(const QString& folder, const QString& name, const QString& why) {
    return QStringLiteral("The recovery file \"%1\" is damaged: %2.").arg(shownPath(folder, name), why);
}

QString problemOf(const QString& folder, const RecoverySetRead& read) {
    switch (read.outcome) {
    // A whole set is no problem, so it falls through to the empty text.
    case RecoverySetRead::Outcome::Whole: break;
    case RecoverySetRead::Outcome::CannotOpen:
        return QStringLiteral("The recovery file \"%1\" could not be opened.").arg(shownPath(folder, read.name));
    case RecoverySetRead::Outcome::TooLarge:
        return QStringLiteral("The recovery file \"%1\" is larger than %2 kB, so it is not a recovery file "
                              "this program wrote; it was not read.")
            .arg(shownPath(folder, read.name))
            .arg(kMaxRecoveryFileBytes / 1024);
    case RecoverySetRead::Outcome::NotTogether:
        return QStringLiteral("The recovery file \"%1\" does not belong with the other recovery files: "
                              "their last writing was cut off.")
            .arg(shownPath(folder, read.name));
    // A damaged seal is reported against the seal file, not against read.name.
    case RecoverySetRead::Outcome::SealDamaged:
        return damaged(folder, kRecoverySealName, QStringLiteral("it does not list the recovery files"));
    }
    return {};
}

// A name absent from files yields an empty text, which the readers then reject: the pools reader
// finds no called count, and the cell readers find 0 of the 25 values.
QString textOf(const QList<NamedBytes>& files, const QString& name) {
    for (const NamedBytes& file : files) {
        if (file.name == name) return windows1252::decode(file.bytes);
    }
    return {};
}

// A pool number that reads as a tag would be taken for one when read back.
std::optional<QString> poolTextProblem(const QString& number) {
    if (isRecoveryTag(number)) return QStringLiteral("\"%1\" reads as a tag of the file").arg(number);
    return FieldTextProblem(number);
}

// Why the state holds a text the files cannot carry, naming the file and
// the place of the text; empty when every text can be written and read back.
QString uncarriedText(const NumberPools::Pools& pools, const Grid<QString>& numbers) {
    // The pool is named by its letter, "BINGO"[column], so column 2 is shown as pool N.
    for (int column = 0; column < int(pools.size()); ++column) {
        for (const QString& number : pools[column]) {
            if (const auto problem = poolTextProblem(number))
                return QStringLiteral("%1: a number of pool %2 cannot be kept: %3")
                    .arg(kPoolsFileName, QString(QLatin1Char("BINGO"[column])), *problem);
        }
    }
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (const auto problem = FieldTextProblem(numbers[i]))
            return QStringLiteral("%1: the text of cell %2 cannot be kept: %3").arg(kNumbersFileName).arg(i + 1).arg(*problem);
    }
    return {};
}

// Why the text of one recovery file does not read, or nothing when it reads.
std::optional<QString> formatProblem(const QString& name, const QString& text) {
    if (name == kPoolsFileName) {
        if (const Loaded<PoolsAndCount> read = readPoolsFile(text); !read.ok()) return read.error;
    } else if (name == kColoursFileName) {
        if (const Loaded<Grid<Mark>> read = readColoursFile(text); !read.ok()) return read.error;
    } else if (name == kNumbersFileName) {
        if (const Loaded<Grid<QString>> read = readNumbersFile(text); !read.ok()) return read.error;
    }
    return std::nullopt;
}

// A file its seal does not name was either damaged after it was written or
// left by a writing that was cut off. The file's own text tells which: a
// file that does not read at all is reported for what is wrong in it.
QString notTogetherProblem(const QString& folder, const RecoverySetRead& read) {
    // Only the first unsealed file that fails to parse is named; when every one parses, the
    // set-level message for read.name is given instead.
    for (const QString& name : read.unsealed) {
        if (const std::optional<QString> why = formatProblem(name, textOf(read.files, name)))
            return damaged(folder, name, *why);
    }
    return problemOf(folder, read);
}

ReadState parseSet(const QString& folder, const QList<NamedBytes>& files) {
    const Loaded<PoolsAndCount> pools = readPoolsFile(textOf(files, kPoolsFileName));
    if (!pools.ok()) return ReadState::failure(damaged(folder, kPoolsFileName, pools.error));
    const Loaded<Grid<Mark>> marks = readColoursFile(textOf(files, kColoursFileName));
    if (!marks.ok()) return ReadState::failure(damaged(folder, kColoursFileName, marks.error));
    const Loaded<Grid<QString>> numbers = readNumbersFile(textOf(files, kNumbersFileName));
    if (!numbers.ok()) return ReadState::failure(damaged(folder, kNumbersFileName, numbers.error));
    // What the program could not write again is not put on the card either.
    const QString uncarried = uncarriedText(pools.value->pools, *numbers.value);
    if (!uncarried.isEmpty())
        return ReadState::failure(QStringLiteral("The recovery files in \"%1\" hold a text this program does not "
                                                 "use: %2.").arg(QDir::toNativeSeparators(folder), uncarried));
    return ReadState::success({pools.value->pools, pools.value->calledCount, *marks.value, *numbers.value});
}

}  // namespace

textfile::WriteResult WriteRecoveryFiles(const QString& folder, const NumberPools::Pools& pools,
                                         int calledCount, const Card& card) {
    const Grid<QString> numbers = numbersOf(card);
    // Checked before any bytes are built, so nothing is written when a single text would not read
    // back.
    if (const QString uncarried = uncarriedText(pools, numbers); !uncarried.isEmpty())
        return {false, QStringLiteral("The recovery files were not saved: %1.").arg(uncarried)};
    const QList<NamedBytes> files = {
        {kPoolsFileName, textfile::lineFileBytes(poolsFileLines(pools, calledCount))},
        {kColoursFileName, textfile::lineFileBytes(coloursFileLines(marksOf(card)))},
        {kNumbersFileName, textfile::lineFileBytes(numbersFileLines(numbers))},
    };
    // The three files go to the set writer together as one list, in pools, colours, numbers order.
    textfile::WriteResult result = ReplaceRecoverySet(folder, files);
    if (!result.ok) result.error = QStringLiteral("The recovery files were not saved: %1").arg(result.error);
    return result;
}

ReadState ReadRecoveryFiles(const QString& folder) {
    const RecoverySetRead read = ReadRecoverySet(folder, setNames());
    // NotTogether gets its own message because the unsealed files' own text can show that they
    // were damaged, rather than left by a writing that was cut off.
    if (read.outcome == RecoverySetRead::Outcome::NotTogether)
        return ReadState::failure(notTogetherProblem(folder, read));
    if (read.outcome != RecoverySetRead::Outcome::Whole) return ReadState::failure(problemOf(folder, read));
    return parseSet(folder, read.files);
}

// Uses the same names as reading, so the files that are settled are exactly the set's files.
void SettleRecoveryFiles(const QString& folder) { SettleRecoverySet(folder, setNames()); }

void RestoreCard(const RecoveryState& state, Card& card) {
    // Every cell takes both its mark and its text from the state; nothing already on the card is
    // kept.
    for (CellIndex i = 0; i < kCellCount; ++i) card.SetCellMark(i, state.marks[i]);
    for (CellIndex i = 0; i < kCellCount; ++i) card.SetCellNumber(i, state.numbers[i]);
}
