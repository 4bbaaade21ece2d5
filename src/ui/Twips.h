#pragma once
// Window layouts are given in twips; 15 twips make one pixel at 96 dpi. Qt
// scales the pixels for high-dpi screens.

#include <QRect>
#include <QWidget>

constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

// Places `widget` at the given twips inside its parent.
inline void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                              TwipsToPixels(height)));
}

// The same with the rectangle given in twips.
inline void PlaceInTwips(QWidget* widget, const QRect& twips) {
    PlaceInTwips(widget, twips.left(), twips.top(), twips.width(), twips.height());
}
