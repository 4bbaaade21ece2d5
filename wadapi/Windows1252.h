#pragma once
// Conversions between the program's 8-bit code page, Windows-1252, and the
// UTF-8 that consoles and chat networks use.

#include <string>
#include <string_view>

namespace wadapi {

// Every byte has a character: the five bytes the code page leaves undefined
// keep their own value, as the usual converters do.
std::string utf8FromWindows1252(std::string_view bytes);

// Text as chat networks carry it: UTF-8, where a byte that does not start a
// valid sequence is taken on its own as Latin-1 (bytes 0x80..0x9F, control
// characters in Latin-1, as the Windows-1252 characters that 8-bit clients
// mean by them). A character the code page lacks becomes '?'.
std::string windows1252FromWire(std::string_view bytes);

}  // namespace wadapi
