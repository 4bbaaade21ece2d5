#pragma once
// Line-based text files in Windows-1252 with CR LF after every line.
// Writes go through QSaveFile: the old file stays whole until the new one is
// completely written, so a crash or a full disk never leaves half a file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace textfile {

struct WriteResult {
    bool ok = false;
    QString error;  // why the write failed, for the player's message box
};

// The bytes of a line file: each line in Windows-1252 followed by CR LF.
QByteArray lineFileBytes(const QStringList& lines);

// Writes each line followed by CR LF, replacing the file only on success.
WriteResult writeLines(const QString& path, const QStringList& lines);
// Writes the bytes, replacing the file only on success.
WriteResult writeBytes(const QString& path, const QByteArray& bytes);

// Writes the bytes to `path` in place (creating or truncating it) and waits
// until they are on the disk. A writing cut off leaves a partial file; callers
// write under a name of their own and rename it into place afterwards.
WriteResult writeSynced(const QString& path, const QByteArray& bytes);

// Renames `from` over `to` in one step, replacing what `to` held.
WriteResult renameOver(const QString& from, const QString& to);

// A file read whole, but only when it is no larger than a limit: a file the
// program never wrote (a damaged or foreign one) cannot make it read, decode
// and hold gigabytes.
struct ReadBytes {
    enum class Status { Read, Missing, CannotOpen, TooLarge };
    Status status = Status::Missing;
    QByteArray bytes;  // the content, when Read
    QString error;     // why it could not be opened, when CannotOpen

    bool ok() const { return status == Status::Read; }
};

// Reads at most maxBytes + 1 bytes, so a larger file is never read whole.
ReadBytes readBytesUpTo(const QString& path, qint64 maxBytes);

// Whether `text` comes back the same after encoding to Windows-1252 and
// decoding again; characters without a Windows-1252 form do not.
bool fitsWindows1252(const QString& text);

// Reads the whole file and splits it into lines at CR LF (a lone LF also ends
// a line, a final line without a line end counts). nullopt when the file
// cannot be opened.
std::optional<QStringList> readLines(const QString& path);

// Joins the program's folder and a file name with the platform's separator.
QString pathIn(const QString& folder, const QString& fileName);

}  // namespace textfile
