/*
 * Tags a Bullet object with the kind of component it belongs to and later reads the component
 * back. The tag and the pointer must be written together, because the readers cast the untyped
 * pointer by the tag alone.
 */
#include "engine/Physics/internal/BulletLink.h"

#include <btBulletCollisionCommon.h>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"

namespace Engine {

void BulletLink::Bind(btCollisionObject& i_Object, Collider& i_Collider) {
  i_Object.setUserIndex(k_Collider);
  i_Object.setUserPointer(&i_Collider);
}

void BulletLink::Bind(btCollisionObject& i_Object, Rigidbody& i_Body) {
  i_Object.setUserIndex(k_Rigidbody);
  i_Object.setUserPointer(&i_Body);
}

Collider* BulletLink::ColliderOf(const btCollisionObject* i_Object, int i_ChildIndex) {
  if (!i_Object) return nullptr;
  switch (i_Object->getUserIndex()) {
    case k_Collider:
      return static_cast<Collider*>(i_Object->getUserPointer());
    case k_Rigidbody: {
      const auto& children = static_cast<Rigidbody*>(i_Object->getUserPointer())->m_ShapeColliders;
      if (children.empty()) return nullptr;
      // Single-child compounds may report no child index.
      const bool valid = i_ChildIndex >= 0 && i_ChildIndex < int(children.size());
      // With three children, index 2 picks the third, while -1 or 3 falls back to the first.
      return children[valid ? i_ChildIndex : 0];
    }
    default:
      return nullptr;
  }
}

Rigidbody* BulletLink::RigidbodyOf(const btCollisionObject* i_Object) {
  if (!i_Object) return nullptr;
  switch (i_Object->getUserIndex()) {
    case k_Collider:
      // Null when the collider has no rigidbody, so callers must test the result.
      return static_cast<Collider*>(i_Object->getUserPointer())->m_Rigidbody;
    case k_Rigidbody:
      return static_cast<Rigidbody*>(i_Object->getUserPointer());
    default:
      return nullptr;
  }
}

bool BulletLink::IsTrigger(const btCollisionObject* i_Object) {
  // An object bound to a rigidbody answers false, whatever its child colliders are.
  return i_Object && i_Object->getUserIndex() == k_Collider &&
         static_cast<Collider*>(i_Object->getUserPointer())->IsTrigger();
}

}  // namespace Engine
