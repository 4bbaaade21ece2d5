/*
 * Writes and reads the program's files. Line files are encoded to Windows-1252 with CR LF after
 * each line. writeBytes replaces a file only when QSaveFile commits, while writeSynced writes in
 * place and calls fsync, for callers that rename the file afterwards. renameOver wraps
 * std::filesystem::rename. readBytesUpTo reads a file only up to a byte limit and reports a
 * missing file, a folder, an oversized file and an unreadable one separately; readLines decodes a
 * whole file and splits it into lines.
 */
#include "textio/TextFile.h"

#include "textio/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace textfile {

namespace {

// The texts' context in the translations: lupdate reads it from the class of tr().
struct TextFileTexts {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};

}  // namespace

QByteArray lineFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += windows1252::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

WriteResult writeLines(const QString& path, const QStringList& lines) {
    return writeBytes(path, lineFileBytes(lines));
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        // Cancelling discards the temporary file, so the target keeps its old content.
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

WriteResult writeSynced(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {false, file.errorString()};
    // flush passes Qt's buffer to the system first; without it fsync could sync a file that still
    // lacks its tail.
    if (file.write(bytes) != bytes.size() || !file.flush()) return {false, file.errorString()};
    if (::fsync(file.handle()) != 0) return {false, TextFileTexts::tr("it could not be written to the disk")};
    return {true, {}};
}

WriteResult renameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error) return {false, QString::fromStdString(error.message())};
    return {true, {}};
}

ReadBytes readBytesUpTo(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.exists()) return {ReadBytes::Status::Missing, {}, {}};
    if (info.isDir()) return {ReadBytes::Status::CannotOpen, {}, TextFileTexts::tr("it is a folder")};
    // A file that is already larger than the limit is never opened.
    if (info.size() > maxBytes) return {ReadBytes::Status::TooLarge, {}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {ReadBytes::Status::CannotOpen, {}, file.errorString()};
    // The size above may be stale, or not known at all for a device: read in
    // chunks, never holding more than maxBytes + 1.
    QByteArray bytes;
    // The extra byte leaves room for the one that proves the file goes past the limit.
    bytes.reserve(std::min(info.size(), maxBytes) + 1);
    char chunk[1 << 16];
    // The loop ends at end of file, or once more than maxBytes bytes are held.
    while (bytes.size() <= maxBytes) {
        const qint64 got = file.read(chunk, qint64(sizeof chunk));
        if (got < 0) return {ReadBytes::Status::CannotOpen, {}, file.errorString()};
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    if (bytes.size() > maxBytes) return {ReadBytes::Status::TooLarge, {}, {}};
    return {ReadBytes::Status::Read, std::move(bytes), {}};
}

bool fitsWindows1252(const QString& text) {
    // "é" or "€" maps to a byte and back; a character without a byte becomes 0x1A and an ignorable
    // one is dropped, so the comparison fails for both.
    return windows1252::decode(windows1252::encode(text)) == text;
}

std::optional<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Each byte decodes to one character, so every byte in the file becomes part of the text.
    const QString text = windows1252::decode(file.readAll());
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = text.size();
        qsizetype lineEnd = end;
        // "a\r\nb\n" gives "a" and "b"; a final line end adds no empty line, and an empty file
        // gives an empty list.
        if (lineEnd > start && text[lineEnd - 1] == QLatin1Char('\r')) --lineEnd;
        lines.append(text.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

QString pathIn(const QString& folder, const QString& fileName) {
    // QDir::filePath returns an absolute fileName unchanged.
    return QDir(folder).filePath(fileName);
}

}  // namespace textfile
