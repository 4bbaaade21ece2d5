#pragma once
// The Windows-1252 code page as one table, shared by the chat library and the
// program so that both read and write every byte alike. Plain C++, no Qt.

#include <array>
#include <cstddef>
#include <optional>

namespace cp1252 {

// Code points of the bytes 0x80..0x9F, the only ones that differ from
// Latin-1. The five bytes the code page leaves undefined stand for the
// control characters of the same value, both ways.
inline constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t codePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t(byte);
}

// The byte of a code point, or nothing when the code page has none; each
// caller picks its own stand-in for that case.
constexpr std::optional<char> byteOf(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<char>(point);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == point) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace cp1252
