#pragma once

class btCollisionObject;

namespace Engine {

class Collider;
class Rigidbody;

// How a Bullet collision object leads back to its components: the user index says what the
// user pointer holds.
namespace BulletLink {

enum : int { k_None = 0, k_Collider = 1, k_Rigidbody = 2 };

void Bind(btCollisionObject& i_Object, Collider& i_Collider);
void Bind(btCollisionObject& i_Object, Rigidbody& i_Body);
// The collider behind an object; i_ChildIndex picks the child of a rigidbody's compound.
Collider* ColliderOf(const btCollisionObject* i_Object, int i_ChildIndex);
// The rigidbody an object moves with (a body itself, or a trigger attached to one).
Rigidbody* RigidbodyOf(const btCollisionObject* i_Object);
bool IsTrigger(const btCollisionObject* i_Object);

}  // namespace BulletLink
}  // namespace Engine
