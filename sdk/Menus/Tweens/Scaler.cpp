/*
 * Tweens the local scale from the one recorded at wake, from InitialScale, or from whatever scale
 * the object has when started without a reset.
 */
#include "sdk/Menus/Tweens/Scaler.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

namespace BrindleSDKSlim {

void Scaler::Awake() {
  AnimatorBase::Awake();
  m_InitialScale = GetTransform().LocalScale();
}

void Scaler::ResetValues() {
  AnimatorBase::ResetValues();
  GetTransform().SetLocalScale(m_InitialScale);
}

void Scaler::StartAnimation() {
  AnimatorBase::StartAnimation();
  // Comes after the base start, whose completion of a finite tween would otherwise overwrite the
  // snapped scale.
  if (SetInitialScaleStart) GetTransform().SetLocalScale(InitialScale);
  Engine::Tween tween = Engine::Tweens::Scale(GetTransform(), FinalScale, Duration);
  tween.SetEase(Ease)
      .SetRelative(IsRelative)
      .SetLoops(LoopCount, LoopType)
      .SetUpdate(UpdateType, UpdateFrameIndependant);
  Play(tween);
}

}  // namespace BrindleSDKSlim
