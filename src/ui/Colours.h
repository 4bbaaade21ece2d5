#pragma once
// The models keep colours as 0x00BBGGRR values; widgets want QColor. The
// game's own colours (marks, patterns, overlays, headings) are fixed; the
// blank ground of a cell (white, or the system window-background colour
// 0x80000005) follows the desktop palette, so a dark desktop gets dark cells.

#include "card/Colour.h"

#include <QColor>
#include <QPalette>

inline QColor ToQColor(Colour colour, const QPalette& palette = QPalette()) {
    if (colour == colours::SystemWindowBackground) return palette.color(QPalette::Window);
    if (colour == colours::White) return palette.color(QPalette::Base);
    const auto value = static_cast<quint32>(colour);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The contrast ratio of two colours as readability guidelines define it:
// (lighter + 0.05) / (darker + 0.05) of their relative luminances, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour for `ground`: the palette's own text colour when it reads
// well there (at least 4.5:1), otherwise black or white, whichever reads
// better. One of those two always reaches 4.5:1.
QColor ReadableTextOn(const QColor& ground, const QColor& preferred);
