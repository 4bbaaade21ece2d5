/*
 * Builds and checks the seal text: one line per file with its Latin-1 name, a space, the lowercase
 * hex SHA-256 of its bytes and CR LF. sealOf joins the lines in the order given, sealNames looks
 * for one whole line, and firstUnsealed compares the whole seal, then the names line by line, and
 * only then blames a single file.
 */
#include "storage/RecoverySeal.h"

#include <QCryptographicHash>

namespace {

QByteArray sealLine(const NamedBytes& file) {
    return file.name.toLatin1() + ' ' +
           QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256).toHex() + "\r\n";
}

bool namesAllFiles(const QByteArray& seal, const QList<NamedBytes>& files) {
    qsizetype lineStart = 0;
    for (const NamedBytes& file : files) {
        // Each line must begin with the next file's name, in the same order; what follows the name
        // is checked elsewhere.
        if (!QByteArrayView(seal).sliced(lineStart).startsWith(file.name.toLatin1() + ' ')) return false;
        lineStart = seal.indexOf('\n', lineStart);
        if (lineStart < 0) return false;
        ++lineStart;
    }
    // True only when the last line ends exactly at the seal's end, so an extra line or trailing
    // bytes make the seal damaged.
    return lineStart == seal.size();
}

}  // namespace

bool sealNames(const QByteArray& seal, const NamedBytes& file) {
    const QByteArray line = sealLine(file);
    for (qsizetype at = seal.indexOf(line); at >= 0; at = seal.indexOf(line, at + 1)) {
        // A match counts only at a line start, so a longer line ending in this file's line is not
        // taken for it.
        if (at == 0 || seal[at - 1] == '\n') return true;
    }
    return false;
}

QByteArray sealOf(const QList<NamedBytes>& files) {
    QByteArray seal;
    for (const NamedBytes& file : files) seal += sealLine(file);
    return seal;
}

QString firstUnsealed(const QByteArray& seal, const QList<NamedBytes>& files) {
    if (seal == sealOf(files)) return {};
    if (!namesAllFiles(seal, files)) return kRecoverySealName;
    for (const NamedBytes& file : files) {
        if (!seal.contains(sealLine(file))) return file.name;
    }
    // The names line up and every line is present, yet the seal still differs from sealOf, so the
    // seal itself is blamed.
    return kRecoverySealName;
}
