/*
 * Converts between Windows-1252 bytes and UTF-8 through the shared code-page table. Each byte maps
 * to one code point written as UTF-8. Wire text is read one strictly checked UTF-8 sequence at a
 * time, and any byte that starts no valid sequence is kept as it stands.
 */
#include "Windows1252.h"

#include <cstdint>
#include <optional>

#include "Windows1252Table.h"

namespace wadapi {
namespace {

// Code points from the table all lie below 0x10000, so three bytes at most are needed; 0x20AC
// gives E2 82 AC.
void appendUtf8(std::string& out, char16_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

struct Decoded {
    char32_t point;
    std::size_t length;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One well-formed UTF-8 sequence at the start of bytes: no overlong forms,
// no surrogates, nothing above U+10FFFF.
std::optional<Decoded> decodeUtf8(std::string_view bytes) {
    // The caller passes a non-empty view. Leads 0xC0, 0xC1 and those above 0xF4 are refused, since
    // they can only begin overlong or out-of-range forms.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (bytes.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (!isContinuation(next)) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    // least catches the overlong forms the lead check lets through; E0 80 80 decodes to 0, below
    // 0x800, and is refused.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return Decoded{point, length};
}

}  // namespace

std::string utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) appendUtf8(out, cp1252::codePoint(static_cast<unsigned char>(byte)));
    return out;
}

std::string windows1252FromWire(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            bytes.remove_prefix(1);
        } else if (const auto decoded = decodeUtf8(bytes)) {
            out += cp1252::byteOf(decoded->point).value_or('?');  // '?' where the code page has no byte
            bytes.remove_prefix(decoded->length);
        } else {
            // A lone 0xE9 followed by ASCII stays the single byte 0xE9.
            out += static_cast<char>(byte);  // Latin-1 (or Windows-1252) byte taken as it is
            bytes.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace wadapi
