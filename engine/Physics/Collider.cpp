/*
 * Ties a collider's settings and lifetime to the physics world. Enabling registers it and
 * disabling removes it; while registered, a change of shape or kind asks the world to replace it,
 * and otherwise the new value is just stored for later. A placed collider either has a Bullet
 * object of its own or is part of its rigidbody's compound, and the pose, material and bounds code
 * follows that difference.
 */
#include "engine/Physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/internal/BulletMath.h"

namespace Engine {

namespace {
// Atomic, so colliders constructed on different threads still get distinct ids.
std::atomic<std::uint64_t> s_NextColliderId{1};
}  // namespace

Collider::Collider() : m_Id(s_NextColliderId++) {}

Collider::~Collider() {
  // No notifications from a destructor: the other side's components may be going too.
  if (m_World) m_World->RemoveCollider(*this, false);
}

// Without a world m_World stays null, so later setters only store their values until the collider
// is enabled again with a world present.
void Collider::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    Log::Warn("Collider on '{}': no physics world, the collider stays inert", GetName());
    return;
  }
  world->AddCollider(*this);
}

void Collider::OnDisable() {
  // Unlike the destructor, this asks for notifications, since the components are still there to
  // receive them.
  if (m_World) m_World->RemoveCollider(*this, true);
}

void Collider::SetIsTrigger(bool i_IsTrigger) {
  // Setting the same value again must not take the collider out of the world and put it back.
  if (m_IsTrigger == i_IsTrigger) return;
  m_IsTrigger = i_IsTrigger;
  if (m_World) m_World->ReplaceCollider(*this);
}

void Collider::SetQueryOnly(bool i_QueryOnly) {
  if (m_QueryOnly == i_QueryOnly) return;
  m_QueryOnly = i_QueryOnly;
  if (m_World) m_World->ReplaceCollider(*this);
}

void Collider::SetCenter(const Vector3& i_Center) {
  m_Center = i_Center;
  OnShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& i_Material) {
  m_Material = i_Material;
  if (m_Object) ApplyMaterial(*m_Object);
  // A collider in a compound has no object of its own to carry friction and bounciness, so the
  // rigidbody applies its settings again. The shape is unaffected and needs no rebuild.
  if (m_Placement == ePlacement::Compound) m_Rigidbody->ApplySettings();
}

void Collider::OnShapeChanged() {
  if (m_World) m_World->ReplaceCollider(*this);
}

// Placed in the world, the placement knows (null for a static collider); only a collider out of
// the world, or waiting for its body, searches its parents.
Rigidbody* Collider::GetAttachedRigidbody() const {
  return m_Placement != ePlacement::None ? m_Rigidbody : FindRigidbody();
}

Rigidbody* Collider::FindRigidbody() const { return GetGameObject().GetComponentInParent<Rigidbody>(); }

void Collider::RebuildShape(const Vector3& i_Scale) {
  // Bullet gets the absolute scale, so a mirrored object at -2 is built as at 2, while
  // m_SyncedScale keeps the sign.
  BuildShape(m_Shape, glm::abs(i_Scale));
  m_SyncedScale = i_Scale;
}

btTransform Collider::PoseFromTransform() const {
  const Transform& t = GetTransform();
  return BulletMath::ToBt(t.TransformPoint(m_Center), t.Rotation());
}

// Requires the collider to be placed: outside the world there may be neither an own object nor a
// rigidbody to ask. Callers check IsInWorld first.
btTransform Collider::ShapeWorldTransform() const {
  if (m_Placement != ePlacement::Compound) return m_Object->getWorldTransform();
  Vector3 position;
  Quaternion rotation;
  m_Rigidbody->ShapeWorldPose(*this, position, rotation);
  return BulletMath::ToBt(position, rotation);
}

void Collider::ApplyMaterial(btCollisionObject& i_Object) const {
  i_Object.setFriction(m_Material.friction);
  i_Object.setRestitution(m_Material.bounciness);
}

Bounds Collider::GetBounds() const {
  if (!IsInWorld()) return Bounds(GetTransform().Position(), Vector3(0.f));
  btVector3 min, max;
  m_Shape->getAabb(ShapeWorldTransform(), min, max);
  return Bounds::FromMinMax(BulletMath::ToGlm(min), BulletMath::ToGlm(max));
}

bool Collider::ContainsPoint(const Vector3& i_World) const {
  // The signed distance works on convex shapes, and the cast below relies on this check; for other
  // shapes the answer is false.
  if (!IsInWorld() || !m_Shape->isConvex()) return false;
  btGjkEpaSolver2::sResults results;
  const btScalar distance = btGjkEpaSolver2::SignedDistance(BulletMath::ToBt(i_World), 0.f,
                                                            static_cast<const btConvexShape*>(m_Shape.get()),
                                                            ShapeWorldTransform(), results);
  // The point is tested as a sphere of radius 0, so the distance is negative inside and 0 on the
  // surface.
  return distance <= 0.f;
}

}  // namespace Engine
