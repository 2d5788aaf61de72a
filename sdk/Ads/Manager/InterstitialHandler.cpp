/*
 * Paces interstitials over level ends. TryShowInterstitial applies the remote switch and the
 * minimum level, then hands win and lose ends to the counters and time-based ones to the cooldown
 * alone. Wins and losses count down separately but share one pending slot.
 */
#include "sdk/Ads/Manager/InterstitialHandler.h"

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

namespace {

FirebaseRemoteConfigBase& Remote() { return RemoteSettingsManager::Instance().FirebaseRemoteConfig; }

}  // namespace

void InterstitialHandler::TryShowInterstitial(eInterstitialType i_Type, bool i_WonLevel) {
  if (!Remote().IsInterstitialEnabled.Value()) return;
  if (CurrentLevel() < Remote().InterstitialMinLevel.Value()) return;
  // Stored before the steps run, because LevelFinishedPlacement reads it. The types on_launch and
  // debug match neither branch and show nothing.
  m_WonLevel = i_WonLevel;
  if (i_Type == eInterstitialType::on_win || i_Type == eInterstitialType::on_lose)
    CounterStep(i_Type);
  else if (i_Type == eInterstitialType::time_based)
    TimeBasedStep();
}

// The analytics level number; this build counts levels from 1.
int InterstitialHandler::CurrentLevel() const { return StorageManagerBase::Instance().CurrentLevel() + m_LevelOffset; }

bool InterstitialHandler::IsInterstitialCoolDownSatisfied() {
  return StorageManagerBase::Instance().InterstitialCoolDownCounter <= 0;
}

int InterstitialHandler::RemoteCounter(eInterstitialType i_Type) {
  return i_Type == eInterstitialType::on_win ? Remote().InterstitialLevelCompleteCounter.Value()
                                             : Remote().InterstitialLevelFailedCounter.Value();
}

int& InterstitialHandler::Counter(eInterstitialType i_Type) {
  return i_Type == eInterstitialType::on_win ? m_InterstitialLevelCompleteCounter : m_InterstitialLevelFailedCounter;
}

int InterstitialHandler::ReadCounter(eInterstitialType i_Type) {
  int& counter = Counter(i_Type);
  // A negative value marks a counter as unset, which is why -1 is written to start a new round.
  if (counter < 0) counter = RemoteCounter(i_Type);
  return counter;
}

// With a remote value of 3, a counter at -1 loads 3 and drops to 2, then 1, then 0 on the third
// such level end, which is when an ad is due. While an ad is pending, level ends are not counted.
void InterstitialHandler::CounterStep(eInterstitialType i_Type) {
  if (m_IsInterstitialPendingToShow) {
    PendingStep();
    return;
  }
  m_PendingInterstitialType = i_Type;
  // A remote value of 0 or less turns this counter off.
  if (RemoteCounter(i_Type) <= 0) return;
  Counter(i_Type) = ReadCounter(i_Type) - 1;
  if (ReadCounter(i_Type) != 0) return;
  if (!IsInterstitialCoolDownSatisfied()) {
    // An ad that falls due during the cooldown is skipped, not left pending, and the count starts
    // over.
    Counter(i_Type) = -1;
  } else if (m_Ads.IsInterstitialLoaded()) {
    m_Ads.ShowInterstitial(ToPlacement(i_Type));
    Counter(i_Type) = -1;
  } else {
    // Without a load request nothing would ever fill it: the pending step only shows.
    m_IsInterstitialPendingToShow = true;
    m_Ads.LoadInterstitial();
  }
}

void InterstitialHandler::PendingStep() {
  if (!m_IsInterstitialPendingToShow || !IsInterstitialCoolDownSatisfied()) return;
  if (!m_Ads.IsInterstitialLoaded()) {
    m_Ads.LoadInterstitial();
    return;
  }
  // The placement follows the level end that earned the ad: one left pending by a loss is sent as
  // "on_lose" even if it shows after a win.
  const std::string placement = m_PendingInterstitialType == eInterstitialType::time_based
                                    ? LevelFinishedPlacement()
                                    : ToPlacement(m_PendingInterstitialType);
  m_Ads.ShowInterstitial(placement);
  m_IsInterstitialPendingToShow = false;
}

// Neither checks for a loaded ad nor leaves one pending.
void InterstitialHandler::TimeBasedStep() {
  if (IsInterstitialCoolDownSatisfied()) m_Ads.ShowInterstitial(LevelFinishedPlacement());
}

}  // namespace BrindleSDKSlim
