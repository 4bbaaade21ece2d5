#pragma once
// The models keep colours as 0x00BBGGRR values; widgets want QColor. The
// system window-background colour (0x80000005) stands for the palette's own.

#include "card/Colour.h"

#include <QColor>
#include <QPalette>

inline QColor ToQColor(Colour colour, const QPalette& palette = QPalette()) {
    if (colour == colours::SystemWindowBackground) return palette.color(QPalette::Window);
    const auto value = static_cast<quint32>(colour);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
