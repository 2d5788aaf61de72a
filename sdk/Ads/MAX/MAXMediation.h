#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Ads/MAX/MAXBanner.h"
#include "sdk/Ads/MAX/MAXInterstitial.h"
#include "sdk/Ads/MAX/MAXRewardVideo.h"
#include "sdk/Ads/Mediation/ClientSubscriptions.h"
#include "sdk/Ads/Mediation/IMediationNetwork.h"

namespace BrindleSDKSlim {

// The adapter for the MAX mediation service, with its three units on child objects. It starts the
// service, passes the player's consent, opens the consent screen when the service asks for one,
// and starts the units at fixed delays once the service is ready.
class MAXMediation : public Engine::Component, public IMediationNetwork {
 public:
  static constexpr const char* k_ConsentScreen = "Screen_GDPR";

  Engine::Ref<BrindleSDKSlim::MAXBanner> MAXBanner;
  Engine::Ref<BrindleSDKSlim::MAXInterstitial> MAXInterstitial;
  Engine::Ref<BrindleSDKSlim::MAXRewardVideo> MAXRewardVideo;
  int m_DelayInit = 5;  // seconds from ready to the banner unit's start

  // The client library, shared with the units. Set before Init.
  void SetClient(std::shared_ptr<IMediationClient> i_Client);

  bool IsInit() const override { return m_IsInit; }
  void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
  void Init(std::function<void()> i_Completion) override;
  void OnValidate() override { SetRefs(); }
  void SetRefs() override;
  bool IsInterstitialAvailable() override;
  bool IsRewardVideoAvailable() override;
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
  void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) override;
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void LoadInterstitial() override;
  void ShowMediationDebugger() override;
  void OnApplicationPause(bool /*i_Paused*/) override {}
  Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReady; }
  Engine::Event<>& OnInitializedCallback() override { return m_OnInitialized; }
  IBanner* Banner() override { return MAXBanner.Get(); }
  IInterstitial* Interstitial() override { return MAXInterstitial.Get(); }
  IRewardVideo* RewardVideo() override { return MAXRewardVideo.Get(); }

  void Awake() override { SetRefs(); }
  void OnDestroy() override;

 private:
  void OnSdkInitialized(int i_ConsentDialogState);
  void ScheduleUnitStarts();
  static bool ConsentForClient();

  ClientSubscriptions m_Client;
  Engine::Event<> m_OnInterstitialAdReady;
  Engine::Event<> m_OnInitialized;
  Engine::Subscription m_ConsentAnswer;
  bool m_IsInit = false;
};

}  // namespace BrindleSDKSlim
