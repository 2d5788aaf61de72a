#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine {

// An axis-aligned rectangle: x, y is its minimum corner.
struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float i_X, float i_Y, float i_Width, float i_Height)
      : x(i_X), y(i_Y), width(i_Width), height(i_Height) {}
  static constexpr Rect MinMax(Vector2 i_Min, Vector2 i_Max) {
    return {i_Min.x, i_Min.y, i_Max.x - i_Min.x, i_Max.y - i_Min.y};
  }

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Min edges inclusive, max edges exclusive.
  constexpr bool Contains(Vector2 i_Point) const {
    return i_Point.x >= x && i_Point.y >= y && i_Point.x < x + width && i_Point.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
