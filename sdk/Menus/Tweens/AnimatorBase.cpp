#include "sdk/Menus/Tweens/AnimatorBase.h"

#include <algorithm>

#include "engine/Math/Random.h"
#include "sdk/GameFlow/GameManagerBase.h"

namespace BrindleSDKSlim {

void AnimatorBase::Awake() {
  if (RandomStartTime) StartTime = Engine::Random::Global().Value();
}

void AnimatorBase::Start() { SetRestartAction(); }

void AnimatorBase::OnEnable() {
  m_Subscriptions.Add(GameManagerBase::OnGameReset, [this] { OnGameReset(); });
  ResetValues();
  if (PlayWhenEnabled) StartAnimation();
}

void AnimatorBase::OnDisable() {
  m_Subscriptions.Clear();
  StopAnimation();
}

void AnimatorBase::OnGameReset() {
  // Only the SDK's exempt ids are consulted: an animator with a game-level id survives the
  // reset's kill of all tweens but still returns to its initial state here.
  const auto& exempt = TweenIDsBase::IdsBase;
  if (std::find(exempt.begin(), exempt.end(), FinalID()) == exempt.end()) ResetValues();
}

void AnimatorBase::ResetValues() { StopAnimation(); }

void AnimatorBase::StartAnimation() {
  Tween.Kill(true);
  m_IsPlaying = true;
}

void AnimatorBase::StopAnimation() {
  m_IsPlaying = false;
  Tween.Kill(true);
}

void AnimatorBase::RestartAnimation() {
  ResetValues();
  StartAnimation();
}

void AnimatorBase::PauseAnimation() { Tween.Pause(); }

void AnimatorBase::ContinueAnimation() { Tween.Play(); }

void AnimatorBase::SetId(Engine::Tween& i_Tween) {
  if (i_Tween.IsActive() && FinalID() != k_NoId) i_Tween.SetId(FinalID());
}

void AnimatorBase::Play(Engine::Tween i_Tween) {
  Tween = i_Tween;
  SetId(Tween);
  if (StartTime > 0.f && StartTime < 1.f) Tween.Goto(StartTime * Duration, true);
}

}  // namespace BrindleSDKSlim
