#pragma once

#include "engine/Core/MathTypes.h"
#include "sdk/Menus/Tweens/AnimatorBase.h"

namespace BrindleSDKSlim {

// Scales its object to FinalScale; the scale at wake is the initial state.
class Scaler : public AnimatorBase {
 public:
  Engine::Vector3 FinalScale{0.f};
  // Each start first snaps the scale to InitialScale.
  bool SetInitialScaleStart = false;
  Engine::Vector3 InitialScale{0.f};

  void Awake() override;
  void ResetValues() override;
  void StartAnimation() override;

 private:
  Engine::Vector3 m_InitialScale{1.f};
};

}  // namespace BrindleSDKSlim
