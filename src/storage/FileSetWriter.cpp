#include "storage/FileSetWriter.h"

#include <QDir>
#include <QSaveFile>

#include <memory>

namespace {

textfile::WriteResult failed(const QSaveFile& file) {
    return {false, QStringLiteral("\"%1\" could not be written: %2")
                       .arg(QDir::toNativeSeparators(file.fileName()), file.errorString())};
}

// Writes the whole content to the file's temporary file, not yet renamed into
// place. Flushing here lets a full disk show before any file is replaced.
bool stage(QSaveFile& file, const QByteArray& bytes) {
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

textfile::WriteResult replaceFiles(const std::vector<FileContent>& files) {
    // Files still uncommitted when we return are discarded by QSaveFile.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const FileContent& content : files) {
        pending.push_back(std::make_unique<QSaveFile>(content.path));
        if (!stage(*pending.back(), content.bytes)) return failed(*pending.back());
    }
    for (const std::unique_ptr<QSaveFile>& file : pending) {
        if (!file->commit()) return failed(*file);
    }
    return {true, {}};
}
