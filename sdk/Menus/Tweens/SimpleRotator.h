#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"

namespace BrindleSDKSlim {

// Turns its object around its own axes by RotationVector x Speed degrees per second of game
// time, in the update it is told.
class SimpleRotator : public Engine::Component {
 public:
  enum class eUpdateType { EveryFrame = 0, EveryPhysicsStep = 1, AfterEveryFrame = 2 };

  eUpdateType UpdateType = eUpdateType::EveryFrame;
  float Speed = 0.f;
  Engine::Vector3 RotationVector{0.f};

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Turn(eUpdateType i_Pass);
};

}  // namespace BrindleSDKSlim
