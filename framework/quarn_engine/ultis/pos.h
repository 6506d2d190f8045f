// QuarnEngine::Ultis::Pos: a cell of an integer grid (x, y).
//
//   Pos cell = VectorExtension::ConvetPos(point);   // truncated toward zero
//   if (cell != Pos::None()) grid[cell.y][cell.x] = ...;
#pragma once

#include <cstdint>

#include "platform/math/vector2.h"

namespace QuarnEngine::Ultis {

struct Pos {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Pos() = default;
    constexpr Pos(int32_t pX, int32_t pY) : x(pX), y(pY) {}

    // (0, 0) and (-1, -1), the "no cell" marker.
    static constexpr Pos Zero() { return {0, 0}; }
    static constexpr Pos None() { return {-1, -1}; }

    // (x, y) as floats.
    platform::Vector2 vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Equal when both coordinates are.
    constexpr bool Equals(const Pos& other) const { return x == other.x && y == other.y; }
    // The same for every value: keys of hashed containers all share one bucket.
    constexpr int32_t GetHashCode() const { return 0; }

    friend constexpr bool operator==(const Pos& a, const Pos& b) { return a.Equals(b); }
    friend constexpr Pos operator+(const Pos& a, const Pos& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Pos operator-(const Pos& a, const Pos& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Pos operator*(const Pos& a, int32_t k) { return {a.x * k, a.y * k}; }
    friend constexpr Pos operator*(int32_t k, const Pos& a) { return {a.x * k, a.y * k}; }
};

}  // namespace QuarnEngine::Ultis
