/*
 * Adds a turn to the object's rotation and can put the recorded one back. A start completes the
 * previous tween but does not reset, so the turn begins at whatever rotation the object has then.
 */
#include "sdk/Menus/Tweens/Rotator.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

namespace BrindleSDKSlim {

void Rotator::Awake() {
  AnimatorBase::Awake();
  SetInitialValues();
}

// Called while a tween runs, this records the half-turned rotation, and later resets return to
// that.
void Rotator::SetInitialValues() {
  const Engine::Transform& t = GetTransform();
  m_InitialRotation = IsLocal ? t.LocalRotation() : t.Rotation();
}

void Rotator::ResetValues() {
  AnimatorBase::ResetValues();
  if (IsLocal)
    GetTransform().SetLocalRotation(m_InitialRotation);
  else
    GetTransform().SetRotation(m_InitialRotation);
}

void Rotator::StartAnimation() {
  AnimatorBase::StartAnimation();
  constexpr auto k_Mode = Engine::eRotateMode::LocalAxisAdd;
  Engine::Tween tween =
      IsLocal ? Engine::Tweens::LocalRotate(GetTransform(), FinalLocalRotation, Duration, k_Mode)
              : Engine::Tweens::Rotate(GetTransform(), FinalLocalRotation, Duration, k_Mode);
  tween.SetEase(Ease).SetRelative(IsRelative).SetLoops(LoopCount, LoopType);
  Play(tween);
}

}  // namespace BrindleSDKSlim
