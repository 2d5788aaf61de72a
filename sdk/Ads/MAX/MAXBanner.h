#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "sdk/Ads/Mediation/ClientSubscriptions.h"
#include "sdk/Ads/Mediation/IBanner.h"

namespace BrindleSDKSlim {

// The MAX banner unit: created once at the bottom centre with a white background, shown and
// hidden on request; load failures reach the last record on the main thread.
class MAXBanner : public Engine::Component, public IBanner {
 public:
  void SetClient(std::shared_ptr<IMediationClient> i_Client) { m_Client.SetClient(std::move(i_Client)); }

  void Initialize() override;
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void SimulateFailedBannerLoad() override;
  void OnApplicationPause(bool /*i_Paused*/) override {}

  bool IsBannerRequested() const { return m_IsBannerRequested; }
  void OnDestroy() override { m_Client.Clear(); }

 private:
  void OnBannerLoadFailed(int i_Code);
  BannerEvents& Record();

  ClientSubscriptions m_Client;
  std::shared_ptr<BannerEvents> m_BannerEventsDummy;
  bool m_IsBannerRequested = false;
};

}  // namespace BrindleSDKSlim
