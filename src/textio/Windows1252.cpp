#include "textio/Windows1252.h"

#include <utility>

#include "Windows1252Table.h"

// A table of the 32 bytes 0x80..0x9F, the only ones that differ from
// Latin-1, rather than the platform's converter: the converter for this code
// page pulls in ICU, which costs the program several megabytes and a part of
// its start-up for one small table. The bytes are the ones that converter
// gives: the five bytes the code page leaves undefined stand for the control
// characters of the same value, both ways; an invisible formatting character
// without a byte (a zero-width joiner, a variation selector) is left out; any
// other character without a byte becomes the substitute 0x1A.

namespace windows1252 {
namespace {

constexpr char kSubstitute = 0x1A;

void decodeInto(QByteArrayView bytes, QChar* out) {
    for (const char byte : bytes) *out++ = QChar(cp1252::codePoint(static_cast<unsigned char>(byte)));
}

// Unicode's default-ignorable code points that have no byte here.
bool IsIgnorable(char32_t point) {
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},
        {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& [first, last] : kRanges)
        if (point >= first && point <= last) return true;
    return false;
}

}  // namespace

QString decode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, text.data());
    return text;
}

// One byte per code point: a character outside the basic plane (a surrogate
// pair) becomes one substitute, as does a lone surrogate.
QByteArray encode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        char32_t point = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(unit, text[++i]);
        if (IsIgnorable(point)) continue;
        const bool loneSurrogate = unit.isSurrogate() && point <= 0xFFFF;
        bytes.append(loneSurrogate ? kSubstitute : cp1252::byteOf(point).value_or(kSubstitute));
    }
    return bytes;
}

}  // namespace windows1252
