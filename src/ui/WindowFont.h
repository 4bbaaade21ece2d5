#pragma once
// The small sans-serif font the windows are laid out for (8.25 pt, as their
// twip layouts assume); narrow faces first, so captions fit their controls.

#include <QFont>
#include <QStringList>

inline QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSizeF(8.25);
    return font;
}
