/*
 * Builds a Bullet capsule along the chosen local axis from a radius, a full height and the world
 * scale. Setters clamp or reject bad values before storing them, then report the change through
 * OnShapeChanged.
 */
#include "engine/Physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Physics/internal/ShapeLimits.h"
#include "engine/Physics/internal/ShapeStore.h"

namespace Engine {

void CapsuleCollider::SetRadius(float i_Radius) {
  m_Radius = std::max(i_Radius, 0.f);
  OnShapeChanged();
}

void CapsuleCollider::SetHeight(float i_Height) {
  m_Height = std::max(i_Height, 0.f);
  OnShapeChanged();
}

void CapsuleCollider::SetDirection(int i_Axis) {
  // A rejected axis leaves the old one in place; BuildShape uses the stored value as a vector
  // index, so it must stay within 0 to 2.
  if (i_Axis < 0 || i_Axis > 2) {
    Log::Warn("CapsuleCollider on '{}': axis {} is not 0, 1 or 2", GetName(), i_Axis);
    return;
  }
  m_Direction = i_Axis;
  OnShapeChanged();
}

void CapsuleCollider::BuildShape(std::unique_ptr<btCollisionShape>& io_Shape, const Vector3& i_Scale) const {
  const int a = m_Direction;
  // A capsule's cross-section stays round, so the larger scale of the two other axes sets the
  // radius. For axis 1 those are axes 2 and 0.
  const float across = std::max(i_Scale[(a + 1) % 3], i_Scale[(a + 2) % 3]);
  const float radius = ShapeLimits::Length(m_Radius * across);
  // Bullet's height is the distance between the cap centres.
  const float straight = std::max(m_Height * i_Scale[a] - 2.f * radius, 0.f);
  switch (a) {
    case 0:
      ShapeStore::Store(io_Shape, btCapsuleShapeX(radius, straight));
      return;
    case 2:
      ShapeStore::Store(io_Shape, btCapsuleShapeZ(radius, straight));
      return;
    // Axis 1: Bullet's plain capsule stands along y.
    default:
      ShapeStore::Store(io_Shape, btCapsuleShape(radius, straight));
      return;
  }
}

}  // namespace Engine
