#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "sdk/Ads/IronSource/IronSourceTypes.h"
#include "sdk/Ads/Mediation/IRewardVideo.h"

namespace BrindleSDKSlim {

// The ironSource rewarded-video unit: requests do nothing; notifications are handled on the main
// thread like the MAX unit's (the dismissal 0.05 s later), without reloads or retries.
class IronSourceRewardVideo : public Engine::Component, public IRewardVideo {
 public:
  void Initialize() override {}
  bool IsRewardVideoAvailable() override { return false; }
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) override;
  void SimulateShownSuccessAndClose() override;
  void SimulateFailedRewardVideoLoad() override;

  // The service's notifications (any thread).
  void OnRewardedVideoAdOpened();
  void OnRewardedVideoAdClicked();
  void OnRewardedVideoAdRewarded(const IronSourcePlacement& i_Placement);
  void OnRewardedVideoAdClosed();
  void OnRewardedVideoAdShowFailed(const IronSourceError& i_Error);

 private:
  template <typename F>
  void OnMain(F i_Work, float i_Delay = 0.f);

  std::shared_ptr<RewardVideoEvents> m_RewardVideoEventsDummy;
  bool m_IsRVSuccess = false;
  bool m_Clicked = false;
};

}  // namespace BrindleSDKSlim
