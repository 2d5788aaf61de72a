#pragma once

#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"
#include "game/Screens/LevelEndScreen.h"
#include "sdk/Ads/Manager/eRewardVideoCallResult.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {
class ExtendedButton_FadeAnim;
class ExtendedButton_RV;
class Scaler;
}  // namespace BrindleSDKSlim

namespace Popfall {

// The level is lost, with one more chance: a rewarded video revives it while the countdown
// circle runs. "No Thanks", or the end of the countdown, gives the level up.
class Screen_LevelFailedwithRevive : public LevelEndScreen {
 public:
  static constexpr const char* k_RevivePlacement = "LevelFailedRevive_ReviveRV";

  float CurrReviveDuration() const { return m_CurrReviveDuration; }
  bool IsCountdownRunning() const { return m_CircleTween.IsPlaying(); }
  const Engine::Image* RVCircle() const { return m_RVCircle.Get(); }
  const Engine::Text* ReviveTime() const { return m_ReviveTime.Get(); }

  void SetRefs() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRewardVideoResult(BrindleSDKSlim::eRewardVideoCallResult i_Result);
  void OnReviveSuccess();
  void OnReviveFailure();
  void GameOverAction();
  void StartCountdown();
  void ShowCountdown();

  Engine::Ref<Engine::Image> m_RVCircle;
  Engine::Ref<Engine::Text> m_ReviveTime;
  Engine::Ref<BrindleSDKSlim::Scaler> m_ReviveTimeScaler;
  Engine::Ref<BrindleSDKSlim::ExtendedButton_RV> m_ReviveButton;
  Engine::Ref<BrindleSDKSlim::ExtendedButton_FadeAnim> m_NoThanks;
  Engine::Tween m_CircleTween;
  float m_CurrReviveDuration = 0.f;
};

}  // namespace Popfall
