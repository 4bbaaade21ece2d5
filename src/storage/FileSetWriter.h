#pragma once
// Replaces several files together. Every new content is first written in
// full to a temporary file beside its target (QSaveFile); only when all of
// them are complete are they renamed into place, in the order given. A
// failure before the renames (a folder that is missing or cannot be written,
// a full disk, a target name taken by a folder) leaves every old file as it
// was; only a failing rename can leave the earlier targets replaced.

#include "textio/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct FileContent {
    QString path;
    QByteArray bytes;
};

// On failure the error names the file that could not be written.
textfile::WriteResult replaceFiles(const std::vector<FileContent>& files);

