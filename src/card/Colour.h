#pragma once
// Colours of card cells and pattern grids, as 32-bit 0x00BBGGRR values (red
// in the low byte), the form the windows paint and the files store. Stored
// signed, because the files write them signed: the system window-background
// colour 0x80000005 is written -2147483643.

#include <cstdint>

using Colour = std::int32_t;

namespace colours {
inline constexpr Colour Red = 0x0000FF;     // marked / in the pattern
inline constexpr Colour White = 0xFFFFFF;   // not marked
inline constexpr Colour Yellow = 0x00FFFF;  // column headings; a highlighted cell
inline constexpr Colour Green = 0x00FF00;   // preview of the selected pattern
inline constexpr Colour LightCyan = 0xFFFF80;  // line overlays
// The system window-background colour: the value a cell holds before it is
// first reset or cleared.
inline constexpr Colour SystemWindowBackground = static_cast<Colour>(0x80000005u);
}  // namespace colours
