#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine {

// A 2D rectangle by its minimum corner and size. Contains takes the minimum edges as inside and
// the maximum edges as outside, so rectangles that tile a plane never share a point.
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float i_X, float i_Y, float i_Width, float i_Height)
      : x(i_X), y(i_Y), width(i_Width), height(i_Height) {}
  static constexpr Rect FromMinMax(float i_XMin, float i_YMin, float i_XMax, float i_YMax) {
    return {i_XMin, i_YMin, i_XMax - i_XMin, i_YMax - i_YMin};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  Vector2 Min() const { return {XMin(), YMin()}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Size() const { return {width, height}; }

  bool Contains(const Vector2& i_Point) const {
    return i_Point.x >= XMin() && i_Point.x < XMax() && i_Point.y >= YMin() && i_Point.y < YMax();
  }
  // True when the two share an area; touching edges do not overlap.
  constexpr bool Overlaps(const Rect& i_Other) const {
    return i_Other.XMax() > XMin() && i_Other.XMin() < XMax() && i_Other.YMax() > YMin() &&
           i_Other.YMin() < YMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
