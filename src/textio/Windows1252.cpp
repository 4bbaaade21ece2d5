#include "textio/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace windows1252 {

QString decode(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray encode(QStringView text) {
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

}  // namespace windows1252
