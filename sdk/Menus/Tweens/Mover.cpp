/*
 * Waking, resetting and starting all choose the space by IsLocal, so changing it after waking
 * would apply a position recorded in one space to the other.
 */
#include "sdk/Menus/Tweens/Mover.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

namespace BrindleSDKSlim {

void Mover::Awake() {
  AnimatorBase::Awake();
  const Engine::Transform& t = GetTransform();
  m_InitialPosition = IsLocal ? t.LocalPosition() : t.Position();
}

void Mover::ResetValues() {
  // Runs first because completing a finite tween leaves the object at the tween's end; the write
  // below then wins.
  AnimatorBase::ResetValues();
  if (IsLocal)
    GetTransform().SetLocalPosition(m_InitialPosition);
  else
    GetTransform().SetPosition(m_InitialPosition);
}

void Mover::StartAnimation() {
  ResetValues();
  AnimatorBase::StartAnimation();
  Engine::Tween tween = IsLocal ? Engine::Tweens::MoveLocal(GetTransform(), FinalPosition, Duration)
                                : Engine::Tweens::Move(GetTransform(), FinalPosition, Duration);
  tween.SetEase(Ease).SetRelative(IsRelative).SetLoops(LoopCount, LoopType);
  Play(tween);
}

}  // namespace BrindleSDKSlim
