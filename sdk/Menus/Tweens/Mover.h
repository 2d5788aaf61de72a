#pragma once

#include "engine/Core/MathTypes.h"
#include "sdk/Menus/Tweens/AnimatorBase.h"

namespace BrindleSDKSlim {

// Moves its object to FinalPosition, local or world; the position at wake is the initial state
// and every start begins there.
class Mover : public AnimatorBase {
 public:
  bool IsLocal = false;
  Engine::Vector3 m_InitialPosition{0.f};
  Engine::Vector3 FinalPosition{0.f};

  void Awake() override;
  void ResetValues() override;
  void StartAnimation() override;
};

}  // namespace BrindleSDKSlim
