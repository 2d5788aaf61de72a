#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Event.h"
#include "sdk/Ads/Mediation/IBanner.h"
#include "sdk/Ads/Mediation/IInterstitial.h"
#include "sdk/Ads/Mediation/IRewardVideo.h"

namespace BrindleSDKSlim {

// One ad mediation service as the ads manager sees it. Records are shared with the adapter, which
// raises a request's outcome on the last record it was given.
class IMediationNetwork {
 public:
  virtual ~IMediationNetwork() = default;

  virtual bool IsInit() const = 0;
  virtual void SetIsInit(bool i_IsInit) = 0;
  // The action runs once, on the main thread, when the service is ready.
  virtual void Init(std::function<void()> i_Completion) = 0;
  virtual void OnValidate() = 0;
  virtual void SetRefs() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual bool IsRewardVideoAvailable() = 0;
  virtual void ShowBanner(std::shared_ptr<BannerEvents> i_Events) = 0;
  virtual void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) = 0;
  virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void OnApplicationPause(bool i_Paused) = 0;
  // Raised on the main thread each time an interstitial finishes loading.
  virtual Engine::Event<>& OnInterstitialAdReadyEvent() = 0;
  virtual Engine::Event<>& OnInitializedCallback() = 0;
  virtual IBanner* Banner() = 0;
  virtual IInterstitial* Interstitial() = 0;
  virtual IRewardVideo* RewardVideo() = 0;
};

}  // namespace BrindleSDKSlim
