#pragma once

#include "engine/Core/MathTypes.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Menus/Tweens/AnimatorBase.h"

namespace BrindleSDKSlim {

// Turns its object by the Euler angles FinalLocalRotation around its own axes (360 on one axis is
// a full turn), in local or world space; the rotation at wake is the initial state.
class Rotator : public AnimatorBase {
 public:
  bool IsLocal = true;
  Engine::Vector3 FinalLocalRotation{0.f};

  int GetExecutionOrder() const override { return eExecutionOrderBase::Animator; }
  void Awake() override;
  void ResetValues() override;
  void StartAnimation() override;
  // Records the current rotation, local or world by IsLocal, as the initial one.
  void SetInitialValues();

 private:
  Engine::Quaternion m_InitialRotation = glm::identity<Engine::Quaternion>();
};

}  // namespace BrindleSDKSlim
