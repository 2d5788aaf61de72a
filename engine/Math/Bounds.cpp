#include "engine/Math/Bounds.h"

namespace Engine {

Bounds Bounds::FromMinMax(const Vector3& i_Min, const Vector3& i_Max) {
  Bounds b;
  b.SetMinMax(i_Min, i_Max);
  return b;
}

void Bounds::SetMinMax(const Vector3& i_Min, const Vector3& i_Max) {
  extents = (i_Max - i_Min) * 0.5f;
  center = i_Min + extents;
}

bool Bounds::Contains(const Vector3& i_Point) const {
  return glm::all(glm::greaterThanEqual(i_Point, Min())) && glm::all(glm::lessThanEqual(i_Point, Max()));
}

bool Bounds::Intersects(const Bounds& i_Other) const {
  return glm::all(glm::lessThanEqual(Min(), i_Other.Max())) &&
         glm::all(glm::greaterThanEqual(Max(), i_Other.Min()));
}

void Bounds::Encapsulate(const Vector3& i_Point) {
  SetMinMax(glm::min(Min(), i_Point), glm::max(Max(), i_Point));
}

void Bounds::Encapsulate(const Bounds& i_Other) {
  SetMinMax(glm::min(Min(), i_Other.Min()), glm::max(Max(), i_Other.Max()));
}

Vector3 Bounds::ClosestPoint(const Vector3& i_Point) const { return glm::clamp(i_Point, Min(), Max()); }

}  // namespace Engine
