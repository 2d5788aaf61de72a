#include "engine/Physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/Physics/ShapeLimits.h"

namespace Engine {

void SphereCollider::SetRadius(float i_Radius) {
  m_Radius = std::max(i_Radius, 0.f);
  OnShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& i_Scale) const {
  const float scale = std::max({i_Scale.x, i_Scale.y, i_Scale.z});
  return std::make_unique<btSphereShape>(ShapeLimits::Length(m_Radius * scale));
}

}  // namespace Engine
