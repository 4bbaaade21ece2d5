/*
 * Supplies two palettes for the contrast tests: the light one is read from Fusion's own standard
 * palette, and the dark one is built role by role from fixed colours, so both runs see the same
 * grounds and text whatever the machine's desktop.
 */
#pragma once
// The light and dark Fusion palettes a player's desktop may give the program.

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace uitest {

// The style is made only to read its palette; the unique_ptr deletes it on return, after the
// palette has been returned by value.
inline QPalette LightFusionPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// Fusion's colours on a dark desktop.
inline QPalette DarkFusionPalette() {
    QPalette dark;
    const QColor window(0x30, 0x30, 0x30);
    const QColor text(0xf0, 0xf0, 0xf0);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    // The two-argument setColor calls above set every colour group, so these disabled greys must
    // come after them or they would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return dark;
}

}  // namespace uitest
