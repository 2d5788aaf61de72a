/*
 * Keeps a sphere's radius at zero or above and builds the matching Bullet shape from it and the
 * given scale.
 */
#include "engine/Physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/Physics/internal/ShapeLimits.h"
#include "engine/Physics/internal/ShapeStore.h"

namespace Engine {

void SphereCollider::SetRadius(float i_Radius) {
  m_Radius = std::max(i_Radius, 0.f);
  OnShapeChanged();
}

void SphereCollider::BuildShape(std::unique_ptr<btCollisionShape>& io_Shape, const Vector3& i_Scale) const {
  // A radius of 0.5 under scale (1, 3, 2) asks for 1.5.
  const float scale = std::max({i_Scale.x, i_Scale.y, i_Scale.z});
  ShapeStore::Store(io_Shape, btSphereShape(ShapeLimits::Length(m_Radius * scale)));
}

}  // namespace Engine
