#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Ads/IronSource/IronSourceBanner.h"
#include "sdk/Ads/IronSource/IronSourceInterstitial.h"
#include "sdk/Ads/IronSource/IronSourceRewardVideo.h"
#include "sdk/Ads/Mediation/IMediationNetwork.h"

namespace BrindleSDKSlim {

// A second adapter, for the ironSource mediation service, whose client library the game does not
// carry: every call into the service does nothing and Init never completes, so nothing selects it.
// What it has are the notification handlers of its units and their simulations.
class IronSourceMediation : public Engine::Component, public IMediationNetwork {
 public:
  Engine::Ref<BrindleSDKSlim::IronSourceBanner> IronSourceBanner;
  Engine::Ref<BrindleSDKSlim::IronSourceInterstitial> IronSourceInterstitial;
  Engine::Ref<BrindleSDKSlim::IronSourceRewardVideo> IronSourceRewardVideo;

  bool IsInit() const override { return m_IsInit; }
  void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
  void Init(std::function<void()> /*i_Completion*/) override {}
  void OnValidate() override { SetRefs(); }
  void SetRefs() override;
  bool IsInterstitialAvailable() override;
  bool IsRewardVideoAvailable() override;
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
  void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) override;
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) override;
  void HideBanner() override {}
  void DestroyBanner() override {}
  void LoadInterstitial() override {}
  void ShowMediationDebugger() override {}
  void OnApplicationPause(bool /*i_Paused*/) override {}
  Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReady; }
  Engine::Event<>& OnInitializedCallback() override { return m_OnInitialized; }
  IBanner* Banner() override { return IronSourceBanner.Get(); }
  IInterstitial* Interstitial() override { return IronSourceInterstitial.Get(); }
  IRewardVideo* RewardVideo() override { return IronSourceRewardVideo.Get(); }

  void Awake() override { SetRefs(); }

 private:
  Engine::Event<> m_OnInterstitialAdReady;
  Engine::Event<> m_OnInitialized;
  bool m_IsInit = false;
};

}  // namespace BrindleSDKSlim
