#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "sdk/Ads/IronSource/IronSourceTypes.h"
#include "sdk/Ads/Mediation/IBanner.h"

namespace BrindleSDKSlim {

// The ironSource banner unit. The game carries no ironSource client: requests do nothing; the
// service's notifications are handled as the MAX unit's are.
class IronSourceBanner : public Engine::Component, public IBanner {
 public:
  void Initialize() override {}
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override { m_BannerEventsDummy = std::move(i_Events); }
  void HideBanner() override {}
  void DestroyBanner() override {}
  void SimulateFailedBannerLoad() override { OnBannerLoadFailed({100, "Simulated Banner Error"}); }
  void OnApplicationPause(bool /*i_Paused*/) override {}

  // The service's notifications (any thread).
  void OnBannerLoadFailed(const IronSourceError& i_Error);
  void OnBannerDestroyed();

 private:
  std::shared_ptr<BannerEvents> m_BannerEventsDummy;
};

}  // namespace BrindleSDKSlim
