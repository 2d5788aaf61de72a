#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Ads/Events/BannerEvents.h"
#include "sdk/Ads/Events/InterstitialEvents.h"
#include "sdk/Ads/Events/RewardVideoEvents.h"
#include "sdk/Ads/Manager/InterstitialHandler.h"
#include "sdk/Ads/Manager/eRewardVideoCallResult.h"
#include "sdk/Ads/Mediation/IMediationNetwork.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/LevelData.h"
#include "sdk/Foundation/Singleton.h"

namespace BrindleSDKSlim {

class AdsInterstitialPreview;

// The one way the game shows ads: it lets each request through only while the mediation is
// ready, the remote switches allow the kind and (banner, interstitial) ads were not bought away;
// decides at each level load whether an interstitial is due; keeps the ad counters and the
// cooldown; and republishes outcomes on the global hubs.
class AdsManagerBase : public Singleton<AdsManagerBase> {
 public:
  // Global hubs: their subscribers hear every request's outcome of their format.
  static inline BannerEvents BannerEventsGlobal;
  static inline InterstitialEvents InterstitialEventsGlobal;
  static inline RewardVideoEvents RewardVideoEventsGlobal;
  static inline Engine::Event<> OnAdsMediationInitialized;
  static inline Engine::Event<> OnBannerShown;
  static inline Engine::Event<> OnBannerHidden;
  static inline Engine::Event<bool> OnRewardVideoAvailabilityChange;
  static constexpr float k_RVAvailbilityCounterCheckerTimer = 2.f;

  // Settings.
  bool AdsAlwaysAvailableInEditor = false;
  bool AutoShowBanner = true;
  float BannerDelayStart = 1.f;
  int RemoteConfigTimeoutSeconds = 3;
  bool ShowInterstitialPreview = true;
  Engine::Ref<BrindleSDKSlim::AdsInterstitialPreview> AdsInterstitialPreview;

  bool IsInit = false;
  BrindleSDKSlim::InterstitialHandler InterstitialHandler{*this};

  AdsManagerBase();
  int GetExecutionOrder() const override { return eExecutionOrderBase::AdsManager; }

  // Binds the adapter; a component that implements IMediationNetwork.
  void BindMediationNetwork(Engine::Component* i_Adapter);
  IMediationNetwork* MediationNetwork() const;
  // The running manager's mediation network, or null without a manager or network.
  static IMediationNetwork* CurrentMediationNetwork() {
    AdsManagerBase* ads = TryInstance();
    return ads ? ads->MediationNetwork() : nullptr;
  }

  void ShowBanner(const std::string& i_Placement, BannerShown i_Shown = {}, BannerHidden i_Hidden = {},
                  BannerFailed i_Failed = {}, BannerDestroyed i_Destroyed = {});
  void ShowBanner(BannerShown i_Shown, const std::string& i_Placement);
  void HideBanner();
  void DestroyBanner();
  void LoadInterstitial();
  void ShowInterstitial(const std::string& i_Placement, InterstitialShown i_Shown = {}, InterstitialOpen i_Open = {},
                        InterstitialClose i_Close = {}, InterstitialShownFail i_ShownFail = {});
  eRewardVideoCallResult ShowRewardVideo(RewardVideoSuccess i_Success, const std::string& i_Placement,
                                         RewardVideoOpen i_Opened, RewardVideoClose i_Close, RewardVideoFail i_Fail);
  // Runs exactly one of the two actions per request: success when the video closes paid, failure
  // when it closes unpaid or fails to display.
  eRewardVideoCallResult ShowRewardVideo(std::function<void()> i_CloseWithSuccess,
                                         std::function<void()> i_CloseWithFailure, const std::string& i_Placement);
  virtual void TryShowInterstitial(bool i_LevelCompleted);
  virtual void ShowInterstitialOnLaunch();
  void ShowMediationDebugPanel();

  bool IsRewardVideoLoaded() const;
  bool IsInterstitialLoaded() const;
  bool IsAdsMediationRemotelyEnabled() const;
  bool IsBannerRemotelyEnabled() const;
  bool IsInterstitialRemotelyEnabled() const;
  bool IsRewardVideoRemotelyEnabled() const;
  bool IsBannerVisible() const { return m_IsBannerVisible; }
  // An interstitial, a rewarded video or the interstitial's countdown covers the game.
  bool IsFullScreenAdOnScreen() const;

  // Level hooks.
  virtual void LevelLoaded(LevelData& i_Data);
  virtual void LevelCompleted(LevelData& i_Data);
  virtual void LevelFailed(LevelData& i_Data);

  // Development entry points.
  void ShowInterstitialTimedBased_Debug();
  void ShowInterstitialNormal_Debug();
  void ShowRewardVideo_Debug();
  void InvokeInterstitialShown();
  void InvokeBannerShown();
  void InvokeBannerHidden();
  void InvokeDestroyBanner();

  void Update() override;

 protected:
  void OnAwakeEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;
  void OnDestroyEvent() override;
  void OnApplicationPauseEvent(bool i_Paused) override;

 private:
  void SetRefs();
  void SubscribeHubs();
  void InitMediation();
  void OnMediationReady();
  void DelayedStart();
  void PollRewardVideoAvailability();
  bool UseDummyAds() const;
  void LogRefused(const char* i_Reason) const;

  std::shared_ptr<BannerEvents> m_BannerEventsDummy;
  std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy;
  std::shared_ptr<RewardVideoEvents> m_RewardVideoCallbacksDummy;
  Engine::Ref<Engine::Component> m_AdapterComponent;
  IMediationNetwork* m_Adapter = nullptr;
  bool m_IsBannerVisible = false;
  bool m_IsAdOnScreen = false;
  float m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
  bool m_RVAvailabilityState = false;
  bool m_WasInitMediationCalled = false;
  bool m_IsLevelCompleted = false;
  bool m_IsRewardVideoShownOnThisLevel = false;
  float m_RemoteConfigTimeoutLeft = -1.f;  // negative: not waiting
  float m_DelayedStartLeft = -1.f;
  Engine::Subscription m_OnLaunchSubscription;
  Engine::SubscriptionSet m_LevelHooks;
  Engine::SubscriptionSet m_RunSubscriptions;  // remote update and empty availability handler
  std::function<void()> m_UnsubscribeHubs;
};

}  // namespace BrindleSDKSlim
