#pragma once
// Cell addressing shared by every 5x5 grid: index = column * 5 + row, columns
// B I N G O left to right, rows top to bottom. The free centre is 12.

#include <array>

using CellIndex = int;

inline constexpr int kCellCount = 25;
inline constexpr CellIndex kCentreCell = 12;

constexpr int columnOf(CellIndex i) { return i / 5; }
constexpr int rowOf(CellIndex i) { return i % 5; }
constexpr CellIndex cellAt(int column, int row) { return column * 5 + row; }

template <typename T>
using Grid = std::array<T, kCellCount>;
