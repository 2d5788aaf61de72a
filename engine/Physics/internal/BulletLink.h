#pragma once

class btCollisionObject;

namespace Engine {

class Collider;
class Rigidbody;

// How a Bullet collision object leads back to its components: the user index says what the
// user pointer holds. A class rather than a namespace, so the components can befriend it
// without their public headers naming Bullet's types.
class BulletLink final {
 public:
  enum : int { k_None = 0, k_Collider = 1, k_Rigidbody = 2 };

  BulletLink() = delete;

  static void Bind(btCollisionObject& i_Object, Collider& i_Collider);
  static void Bind(btCollisionObject& i_Object, Rigidbody& i_Body);
  // The collider behind an object; i_ChildIndex picks the child of a rigidbody's compound.
  static Collider* ColliderOf(const btCollisionObject* i_Object, int i_ChildIndex);
  // The rigidbody an object moves with (a body itself, or a trigger attached to one).
  static Rigidbody* RigidbodyOf(const btCollisionObject* i_Object);
  static bool IsTrigger(const btCollisionObject* i_Object);
};

}  // namespace Engine
