/*
 * Filters broadphase pairs from cheap to costly: layer bits first, then the components behind both
 * objects. It holds no state, so the answer depends on the two proxies and their components alone.
 */
#include "engine/Physics/internal/PairFilter.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/internal/BulletLink.h"

namespace Engine {

namespace {

bool LayersCollide(const btBroadphaseProxy* i_A, const btBroadphaseProxy* i_B) {
  // Both sides must agree: groups 2 and 4 meet only if the first mask has bit 4 and the second has
  // bit 2.
  return (i_A->m_collisionFilterGroup & i_B->m_collisionFilterMask) != 0 &&
         (i_B->m_collisionFilterGroup & i_A->m_collisionFilterMask) != 0;
}

bool IsMovingBody(const btCollisionObject* i_Object) {
  const Rigidbody* body = BulletLink::RigidbodyOf(i_Object);
  return body && !BulletLink::IsTrigger(i_Object) && !body->IsKinematic();
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* i_A, btBroadphaseProxy* i_B) const {
  if (!LayersCollide(i_A, i_B)) return false;
  const auto* a = static_cast<const btCollisionObject*>(i_A->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(i_B->m_clientObject);
  // Query objects (overlap tests, sweeps) are not bound to a component.
  if (!a || !b || a->getUserIndex() == BulletLink::k_None || b->getUserIndex() == BulletLink::k_None)
    return true;
  const Rigidbody* bodyA = BulletLink::RigidbodyOf(a);
  const Rigidbody* bodyB = BulletLink::RigidbodyOf(b);
  // The null test matters: two colliders without a rigidbody would otherwise compare equal and
  // count as one body.
  if (bodyA && bodyA == bodyB) return false;
  // A kinematic rigidbody is enough here, unlike for the solid pairs below.
  if (BulletLink::IsTrigger(a) || BulletLink::IsTrigger(b)) return bodyA || bodyB;
  return IsMovingBody(a) || IsMovingBody(b);
}

}  // namespace Engine
