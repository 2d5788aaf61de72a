/*
 * Turns a box's full size and the world scale into a Bullet box shape, which takes half extents. A
 * size change is stored first and then reported through OnShapeChanged, so a rebuild sees the new
 * value.
 */
#include "engine/Physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/Physics/internal/BulletMath.h"
#include "engine/Physics/internal/ShapeLimits.h"
#include "engine/Physics/internal/ShapeStore.h"

namespace Engine {

void BoxCollider::SetSize(const Vector3& i_Size) {
  // Negative sizes become zero on each axis separately.
  m_Size = glm::max(i_Size, Vector3(0.f));
  OnShapeChanged();
}

void BoxCollider::BuildShape(std::unique_ptr<btCollisionShape>& io_Shape, const Vector3& i_Scale) const {
  const Vector3 half(ShapeLimits::Length(0.5f * m_Size.x * i_Scale.x),
                     ShapeLimits::Length(0.5f * m_Size.y * i_Scale.y),
                     ShapeLimits::Length(0.5f * m_Size.z * i_Scale.z));
  btBoxShape box(BulletMath::ToBt(half));
  // Bullet keeps the margin inside the box; thin walls need a thinner margin than the default.
  const float smallest = std::min({half.x, half.y, half.z});
  // The margin is at most half the smallest half extent: a wall 0.04 thick has a half extent of
  // 0.02 and so a margin of no more than 0.01.
  box.setMargin(std::min(box.getMargin(), 0.5f * smallest));
  ShapeStore::Store(io_Shape, box);
}

}  // namespace Engine
