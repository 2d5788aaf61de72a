#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's rigidbody, null when static
  Vector3 point{0.f};
  Vector3 normal{0.f};
  float distance = 0.f;  // along the query's direction from its origin
};

}  // namespace Engine
