#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"

namespace BrindleSDKSlim {

// Turns its object around its own axes by RotationVector x Speed degrees per second of game
// time, every frame.
class SimpleRotatorV2 : public Engine::Component {
 public:
  float Speed = 0.f;
  Engine::Vector3 RotationVector{0.f};

  void Update() override;
};

}  // namespace BrindleSDKSlim
