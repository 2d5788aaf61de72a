#pragma once

#include <vector>

#include "engine/Core/MathTypes.h"

namespace Engine {

class Collider;
class Rigidbody;
class GameObject;

// One point of a contact, seen from the receiving collider ("this").
struct ContactPoint {
  Vector3 point{0.f};      // midway between the two surfaces
  Vector3 normal{0.f};     // unit, from the other collider's surface towards this one
  float separation = 0.f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A contact as delivered to the components of one side; every pointer names the other side.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null when the other side is static
  GameObject* gameObject = nullptr;
  Vector3 relativeVelocity{0.f};       // the other side's velocity minus this side's
  std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace Engine
