#pragma once
// The seal of a set of recovery files: a small file "Recover.set" with one
// line per recovery file, its name and the SHA-256 of its bytes. It is
// checked against the files when they are read, so files that do not belong
// together (two different cards mixed) are recognised and refused.

#include <QByteArray>
#include <QList>
#include <QString>

inline const QString kRecoverySealName = QStringLiteral("Recover.set");

struct NamedBytes {
    QString name;  // file name without folder
    QByteArray bytes;
};

// The seal's bytes for these files, in their order.
QByteArray sealOf(const QList<NamedBytes>& files);

// Whether the seal holds this file's line: its name and the SHA-256 of
// these bytes.
bool sealNames(const QByteArray& seal, const NamedBytes& file);

// Empty when the seal matches every file. Otherwise the name of the first
// file that is not the one sealed, or kRecoverySealName when the seal itself
// is not a seal of files with these names.
QString firstUnsealed(const QByteArray& seal, const QList<NamedBytes>& files);
