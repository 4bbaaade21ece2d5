#include "storage/CardFile.h"

#include "storage/FieldReader.h"
#include "textio/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

textfile::WriteResult SaveCardFile(const QString& path, const Card& card) {
    QStringList lines;
    for (CellIndex i = 0; i < kCellCount; ++i) lines.append(quoted(card.CellNumber(i)));
    textfile::WriteResult result = textfile::writeLines(path, lines);
    if (!result.ok)
        result.error = QStringLiteral("The card file \"%1\" could not be saved: %2").arg(shown(path), result.error);
    return result;
}

Loaded<Grid<QString>> LoadCardFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Loaded<Grid<QString>>::failure(
            QStringLiteral("The card file \"%1\" could not be opened: %2").arg(shown(path), file.errorString()));
    Loaded<Grid<QString>> cells = readCellFields(windows1252::decode(file.readAll()));
    if (!cells.ok())
        cells.error = QStringLiteral("The card file \"%1\" is not a whole card: %2.").arg(shown(path), cells.error);
    return cells;
}

QString WithCardExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("crd") : path + QStringLiteral(".crd");
}
