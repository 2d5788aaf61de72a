#pragma once

namespace Engine {

// Surface response of a collider. Pairs combine as the larger bounciness and the mean friction.
struct PhysicMaterial {
  float bounciness = 0.f;  // 0..1, restitution
  float friction = 0.6f;
};

}  // namespace Engine
