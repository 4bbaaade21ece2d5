#pragma once
// The text form of a 5x5 colour grid as the game stores keep it: "!" before
// each of the 25 signed decimal cell values, in cell order.

#include "card/CellIndex.h"
#include "card/Colour.h"

#include <QString>

#include <optional>

QString PatternText(const Grid<Colour>& grid);

// The grid written by PatternText. Text before the first "!" and anything
// after the 25th value are ignored; nullopt when fewer than 25 values follow
// or a value is not a decimal 32-bit integer.
std::optional<Grid<Colour>> ParsePatternText(const QString& text);
