// Fixed-size tables indexed like the program's result arrays: first index the
// position 0..2880, then columns.
#pragma once

#include <array>
#include <cstddef>

namespace vantrel {

// Positions are numbered 0..MaxStep; at most MaxStep steps in a run.
constexpr int MaxStep = 2880;
constexpr std::size_t PositionCount = MaxStep + 1;

template <class T, std::size_t Rows, std::size_t Cols>
using Table2 = std::array<std::array<T, Cols>, Rows>;

template <class T, std::size_t Rows, std::size_t Cols, std::size_t Depth>
using Table3 = std::array<std::array<std::array<T, Depth>, Cols>, Rows>;

// Per-position tables.
template <std::size_t Cols>
using PerPosition = Table2<float, PositionCount, Cols>;
template <std::size_t Points>
using PointsPerPosition = Table3<float, PositionCount, Points, 2>;

}  // namespace vantrel
