#pragma once

#include <string>

#include "sdk/Ads/Manager/eInterstitialType.h"

namespace BrindleSDKSlim {

class AdsManagerBase;

// Decides whether a level end shows an interstitial: in time-based mode when the cooldown has run
// out, in counter mode after every N-th completed and M-th failed level (remote values), never
// before the minimum level or with interstitials switched off. A counter that reaches 0 while no
// interstitial is loaded leaves one pending for the next level end.
class InterstitialHandler {
 public:
  explicit InterstitialHandler(AdsManagerBase& i_Ads) : m_Ads(i_Ads) {}

  void TryShowInterstitial(eInterstitialType i_Type, bool i_WonLevel);

  int m_InterstitialLevelFailedCounter = -1;
  int m_InterstitialLevelCompleteCounter = -1;
  bool m_IsInterstitialPendingToShow = false;
  eInterstitialType m_PendingInterstitialType = eInterstitialType::on_win;
  bool m_WonLevel = false;
  // Added to the stored level while a completed level is judged: the game has already moved on
  // to the next level, and the pacing must see the one that ended.
  int m_LevelOffset = 0;

 private:
  int CurrentLevel() const;
  static bool IsInterstitialCoolDownSatisfied();
  static int RemoteCounter(eInterstitialType i_Type);
  // Reading a negative counter first reloads it from its remote value.
  int& Counter(eInterstitialType i_Type);
  int ReadCounter(eInterstitialType i_Type);
  std::string LevelFinishedPlacement() const { return m_WonLevel ? "on_win" : "on_lose"; }
  void CounterStep(eInterstitialType i_Type);
  void PendingStep();
  void TimeBasedStep();

  AdsManagerBase& m_Ads;
};

}  // namespace BrindleSDKSlim
