#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenEnums.h"
#include "sdk/Foundation/TweenIDsBase.h"

namespace BrindleSDKSlim {

// Base of the scene animators that drive one property of their object with one tween. Enabling
// returns the object to its initial state (and starts the animation with PlayWhenEnabled),
// disabling stops it, and a game reset returns it to its initial state unless its id is one of
// the SDK's exempt ones.
class AnimatorBase : public Engine::Component {
 public:
  static constexpr int k_NoId = -9999;

  Engine::Tween Tween;  // none before the first start
  bool PlayWhenEnabled = false;
  bool RandomStartTime = false;
  // Fraction of Duration a started tween begins at; used only strictly between 0 and 1.
  float StartTime = 0.f;
  bool UseTweenID = false;
  int Id = k_NoId;
  int TweenID = TweenIDsBase::Default;
  float Duration = 1.f;
  Engine::Ease Ease = Engine::Ease::Linear;
  bool IsRelative = false;
  Engine::eUpdateType UpdateType = Engine::eUpdateType::Normal;
  bool UpdateFrameIndependant = false;
  int LoopCount = 0;  // 0 plays once, -1 forever
  Engine::eLoopType LoopType = Engine::eLoopType::Restart;

  int FinalID() const { return UseTweenID ? TweenID : Id; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void SetRestartAction() {}
  virtual void OnGameReset();
  // Stops, then puts the object back into its initial state.
  virtual void ResetValues();
  // Completes and kills the current tween; each animator then builds its own.
  virtual void StartAnimation() = 0;
  // Completes (unless it repeats forever) and kills the current tween.
  virtual void StopAnimation();
  virtual void RestartAnimation();
  virtual void PauseAnimation();
  void ContinueAnimation();
  virtual void SetId(Engine::Tween& i_Tween);

 protected:
  // The common end of every start: keep the tween, give it its id, jump to StartTime.
  void Play(Engine::Tween i_Tween);

  bool m_IsPlaying = false;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
