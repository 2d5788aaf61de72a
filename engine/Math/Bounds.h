#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine {

// An axis-aligned box by centre and half-size. Its faces count as inside.
struct Bounds {
  Vector3 center{0.f};
  Vector3 extents{0.f};

  Bounds() = default;
  Bounds(const Vector3& i_Center, const Vector3& i_Size) : center(i_Center), extents(i_Size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& i_Min, const Vector3& i_Max);

  Vector3 Size() const { return extents * 2.f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMinMax(const Vector3& i_Min, const Vector3& i_Max);

  bool Contains(const Vector3& i_Point) const;
  bool Intersects(const Bounds& i_Other) const;
  // Grows the box just enough to hold the point or box.
  void Encapsulate(const Vector3& i_Point);
  void Encapsulate(const Bounds& i_Other);
  // The closest point of the box to i_Point (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& i_Point) const;
};

}  // namespace Engine
