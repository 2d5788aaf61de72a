#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Screens/LevelEndScreen.h"
#include "sdk/Ads/Manager/eRewardVideoCallResult.h"

namespace BrindleSDKSlim {
class Button_ClaimMoney_RV_1;
class CollectableSender;
class ExtendedButton_FadeAnim;
}  // namespace BrindleSDKSlim

namespace Popfall {

class Confetti;

// The level is won: the reward with its claim dial (a rewarded video multiplies it), confetti, and
// a late "No Thanks" that takes the plain reward. The coins fly to the counter; 0.5 s after the
// last has landed the screen closes, and its close loads the next level.
class Screen_LevelCompleted : public LevelEndScreen {
 public:
  static constexpr int k_MoneyToReceive = 90;
  static constexpr float k_CloseDelay = 0.5f;  // s of real time after the last coin

  // Raised once per opening when the screen has closed, just before the next level loads.
  static inline Engine::Event<> OnClosed;

  int MoneyToReceive() const { return m_MoneyToReceive; }
  BrindleSDKSlim::Button_ClaimMoney_RV_1* ClaimRV() const { return m_ClaimRV.Get(); }
  BrindleSDKSlim::ExtendedButton_FadeAnim* NoThanks() const { return m_NoThanks.Get(); }

  void SetRefs() override;
  void Reset() override;
  void OnEnable() override;
  void OnScreenCloseEnd() override;

 private:
  void OnRewardVideoResult(BrindleSDKSlim::eRewardVideoCallResult i_Result);
  void OnClaimSuccess();
  void OnClaimFailed();
  void OnClaimCompleted(int i_Opening);
  void CloseAfterCoins(int i_Opening);
  void OnNoThanks();
  void PlayConfetti();

  Engine::Ref<BrindleSDKSlim::Button_ClaimMoney_RV_1> m_ClaimRV;
  Engine::Ref<BrindleSDKSlim::ExtendedButton_FadeAnim> m_NoThanks;
  Engine::Ref<BrindleSDKSlim::CollectableSender> m_CoinSender;
  std::vector<Engine::Ref<Confetti>> m_Confetti;
  int m_MoneyToReceive = k_MoneyToReceive;
  bool m_IsResetDue = false;  // this opening's close still has to load the next level
  bool m_IsClaimed = false;   // this opening was resolved by a claim video
};

}  // namespace Popfall
