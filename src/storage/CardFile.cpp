#include "storage/CardFile.h"

#include "storage/FieldReader.h"
#include "storage/FieldText.h"
#include "textio/Windows1252.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct CardFileTexts {
    Q_DECLARE_TR_FUNCTIONS(CardFile)
};

}  // namespace

namespace {

const QString kSavingSuffix = QStringLiteral(".saving");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Why a cell's text cannot be kept, or an empty text when every one can.
QString uncarriedCell(const Grid<QString>& numbers) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (const auto problem = FieldTextProblem(numbers[i]))
            return CardFileTexts::tr("the text of cell %1 cannot be kept: %2").arg(i + 1).arg(*problem);
    }
    return {};
}

// A file left at the saving path (by a save that was cut off, or put there
// by anything else) is removed first, so the write never follows it.
textfile::WriteResult writeCardBytes(const QString& path, const QByteArray& bytes) {
    const QString saving = CardSavingPath(path);
    QFile::remove(saving);
    textfile::WriteResult result = textfile::writeSynced(saving, bytes);
    if (result.ok) result = textfile::renameOver(saving, path);
    if (!result.ok) QFile::remove(saving);
    return result;
}

}  // namespace

Loaded<QByteArray> CardFileBytes(const Grid<QString>& numbers) {
    if (const QString uncarried = uncarriedCell(numbers); !uncarried.isEmpty())
        return Loaded<QByteArray>::failure(uncarried);
    QStringList lines;
    for (const QString& number : numbers) lines.append(quoted(number));
    return Loaded<QByteArray>::success(textfile::lineFileBytes(lines));
}

Loaded<Grid<QString>> ParseCardFile(const QByteArray& bytes) {
    Loaded<Grid<QString>> cells = readCellFields(windows1252::decode(bytes));
    if (!cells.ok()) return cells;
    // A text the program could not save again is not put on the card.
    if (const QString uncarried = uncarriedCell(*cells.value); !uncarried.isEmpty())
        return Loaded<Grid<QString>>::failure(uncarried);
    return cells;
}

textfile::WriteResult SaveCardFile(const QString& path, const Card& card) {
    Grid<QString> numbers;
    for (CellIndex i = 0; i < kCellCount; ++i) numbers[i] = card.CellNumber(i);
    const Loaded<QByteArray> bytes = CardFileBytes(numbers);
    textfile::WriteResult result =
        bytes.ok() ? writeCardBytes(path, *bytes.value) : textfile::WriteResult{false, bytes.error};
    if (!result.ok)
        result.error =
            CardFileTexts::tr("The card file \"%1\" could not be saved: %2").arg(shown(path), result.error);
    return result;
}

QString CardSavingPath(const QString& path) { return path + kSavingSuffix; }

// The names are matched by their ending rather than by a QDir name filter,
// which would compile a regular expression (and load its library's code)
// on every start for this one look.
void SettleCardFiles(const QString& folder) {
    const QString leftEnding = QStringLiteral(".crd") + kSavingSuffix;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.endsWith(leftEnding, Qt::CaseInsensitive)) QFile::remove(path);
    }
}

Loaded<Grid<QString>> LoadCardFile(const QString& path) {
    const textfile::ReadBytes read = textfile::readBytesUpTo(path, kMaxCardFileBytes);
    if (read.status == textfile::ReadBytes::Status::TooLarge)
        return Loaded<Grid<QString>>::failure(
            CardFileTexts::tr("The card file \"%1\" is larger than %2 kB, so it is not a card file; "
                              "it was not read.")
                .arg(shown(path))
                .arg(kMaxCardFileBytes / 1024));
    if (!read.ok())
        return Loaded<Grid<QString>>::failure(
            CardFileTexts::tr("The card file \"%1\" could not be opened: %2")
                .arg(shown(path), read.status == textfile::ReadBytes::Status::Missing
                                      ? CardFileTexts::tr("it does not exist")
                                      : read.error));
    Loaded<Grid<QString>> cells = ParseCardFile(read.bytes);
    if (!cells.ok())
        cells.error =
            CardFileTexts::tr("The card file \"%1\" is not a whole card: %2.").arg(shown(path), cells.error);
    return cells;
}

QString WithCardExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("crd") : path + QStringLiteral(".crd");
}
