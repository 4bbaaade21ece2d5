#pragma once
// Conversion between the program's QString text and the 8-bit Windows-1252
// code page spoken by the chat library and written in every file.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace windows1252 {
QString decode(QByteArrayView bytes);
// Characters without a Windows-1252 form become the substitute byte 0x1A.
QByteArray encode(QStringView text);
}  // namespace windows1252
