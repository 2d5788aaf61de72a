/*
 * Tweens the anchored x and y and the local z as one vector. The start position is captured by
 * initIfNeed, which waking, resetting and starting all call first, so it is recorded before any of
 * them moves the object.
 */
#include "sdk/Menus/Tweens/AnchorMover.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/RectTransform.h"

namespace BrindleSDKSlim {

void AnchorMover::Awake() {
  AnimatorBase::Awake();
  initIfNeed();
}

void AnchorMover::initIfNeed() {
  // A second capture could record a position the tween had already changed, and resets would then
  // return there.
  if (m_WasInit) return;
  m_WasInit = true;
  m_rectTransform = GetGameObject().GetComponent<Engine::RectTransform>();
  m_InitialPosition = AnchoredPosition3D();
}

Engine::Vector3 AnchorMover::AnchoredPosition3D() const {
  if (!m_rectTransform) return Engine::Vector3{0.f};
  const Engine::Vector2 anchored = m_rectTransform->AnchoredPosition();
  return {anchored.x, anchored.y, GetTransform().LocalPosition().z};
}

void AnchorMover::SetAnchoredPosition3D(const Engine::Vector3& i_Position) {
  if (!m_rectTransform) return;
  m_rectTransform->SetAnchoredPosition({i_Position.x, i_Position.y});
  // Read after the anchored position is set, so that writing it back changes z alone.
  Engine::Vector3 local = GetTransform().LocalPosition();
  local.z = i_Position.z;
  GetTransform().SetLocalPosition(local);
}

void AnchorMover::ResetValues() {
  initIfNeed();
  // Completes a finite tween, which moves the object to its end, so the initial position is
  // written afterwards.
  AnimatorBase::ResetValues();
  SetAnchoredPosition3D(m_InitialPosition);
}

void AnchorMover::StartAnimation() {
  initIfNeed();
  ResetValues();
  AnimatorBase::StartAnimation();
  if (!m_rectTransform) return;
  Engine::Tween tween = Engine::Tweens::To(
      [this] { return AnchoredPosition3D(); },
      [this](Engine::Vector3 i_Value) { SetAnchoredPosition3D(i_Value); }, FinalPosition, Duration);
  tween.SetTarget(&GetGameObject()).SetEase(Ease).SetRelative(IsRelative).SetLoops(LoopCount, LoopType);
  Play(tween);
}

}  // namespace BrindleSDKSlim
