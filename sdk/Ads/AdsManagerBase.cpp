/*
 * Passes ad requests to one mediation adapter and tracks what the ads did. After awake, a remote
 * settings update or a timeout counted in Update leads to InitMediation; the adapter's ready
 * callback then sets IsInit and arms a short delay, after which the banner and the first
 * interstitial load are requested. A show request is checked against IsInit, the adapter and the
 * remote switches, then refills the manager's shared event record for its format and hands it
 * over. Handlers on the global hubs keep the watch counters, the cooldown and the on-screen flag,
 * and the level hooks use the last result to pick the interstitial to try.
 */
#include "sdk/Ads/AdsManagerBase.h"

#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "sdk/Ads/Config/AdsMediation.h"
#include "sdk/Ads/MAX/MAXMediation.h"
#include "sdk/Ads/Simulated/AdsInterstitialPreview.h"
#include "sdk/Foundation/MainThreadDispatcher.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

namespace {

// Looked up at the time of use, so a switch changed by a later remote update counts from the next
// check on.
FirebaseRemoteConfigBase& Remote() { return RemoteSettingsManager::Instance().FirebaseRemoteConfig; }

// This build never runs inside a development editor.
constexpr bool k_IsEditor = false;

// Adds a handler to a hub event and returns how to take it out again.
template <typename E, typename H>
std::function<void()> Subscribe(E& io_Event, H i_Handler) {
  // The returned closure keeps a reference to the hub, so the hub must outlive it; the hubs passed
  // in here are static members of the manager.
  const auto id = io_Event.Add(std::move(i_Handler));
  return [&io_Event, id] { io_Event.Remove(id); };
}

}  // namespace

// The three records are allocated once and refilled by later requests, so the show methods can use
// them without a null check.
AdsManagerBase::AdsManagerBase()
    : m_BannerEventsDummy(std::make_shared<BannerEvents>()),
      m_InterstitialEventsDummy(std::make_shared<InterstitialEvents>()),
      m_RewardVideoCallbacksDummy(std::make_shared<RewardVideoEvents>()) {}

// Keeps the component reference and the interface pointer side by side. The cast gives null for a
// component that does not implement IMediationNetwork, and MediationNetwork() then reports no
// network.
void AdsManagerBase::BindMediationNetwork(Engine::Component* i_Adapter) {
  m_AdapterComponent = i_Adapter;
  m_Adapter = dynamic_cast<IMediationNetwork*>(i_Adapter);
}

// The raw pointer cannot tell whether its component still exists, so the reference is tested
// first. Callers fetch the adapter anew through this method and check it for null.
IMediationNetwork* AdsManagerBase::MediationNetwork() const { return m_AdapterComponent ? m_Adapter : nullptr; }

void AdsManagerBase::OnAwakeEvent() {
  if (!k_IsEditor) AdsAlwaysAvailableInEditor = false;
  SetRefs();
  // Whichever comes first, this update or the timeout, starts the mediation. Setting the countdown
  // to -1 stops it, and the flag the event carries is ignored, so either value starts it.
  m_RunSubscriptions.Add(RemoteSettingsManager::OnFirebaseRemotConfigUpdated, [this](bool) {
    m_RemoteConfigTimeoutLeft = -1.f;
    InitMediation();
  });
  // The cooldown starts from the remote value known at awake; the hub handlers below restart it
  // after an ad.
  StorageManagerBase::Instance().InterstitialCoolDownCounter = Remote().InterstitialCoolDown.Value();
  SubscribeHubs();
  m_RunSubscriptions.Add(OnRewardVideoAvailabilityChange, [](bool) {});
  m_RemoteConfigTimeoutLeft = static_cast<float>(RemoteConfigTimeoutSeconds);
}

void AdsManagerBase::SetRefs() {
  // An adapter bound before awake is kept; the search through the children is the fallback.
  if (!MediationNetwork()) BindMediationNetwork(GetGameObject().GetComponentInChildren<MAXMediation>(true));
  if (!GetGameObject().GetComponent<MainThreadDispatcher>()) GetGameObject().AddComponent<MainThreadDispatcher>();
}

// Kept until the manager is destroyed, then removed so no hub calls into a dead manager.
void AdsManagerBase::SubscribeHubs() {
  // Collects one removal per handler, so that teardown needs no separate list of hubs and ids.
  std::vector<std::function<void()>> removals{
      Subscribe(BannerEventsGlobal.ShownEvent,
                [this](const std::string&) {
                  m_IsBannerVisible = true;
                  OnBannerShown.Raise();
                }),
      Subscribe(BannerEventsGlobal.HiddenEvent,
                [this](const std::string&) {
                  m_IsBannerVisible = false;
                  OnBannerHidden.Raise();
                }),
      Subscribe(InterstitialEventsGlobal.ShownEvent,
                [](eVideoAdsSuccessResult, const std::string&) {
                  // A shown interstitial is counted and restarts the cooldown that spaces out the
                  // next one.
                  StorageManagerBase& storage = StorageManagerBase::Instance();
                  storage.SetTotalInterstitialsWatched(storage.TotalInterstitialsWatched() + 1);
                  storage.InterstitialCoolDownCounter = Remote().InterstitialCoolDown.Value();
                }),
      Subscribe(RewardVideoEventsGlobal.CloseEvent,
                [this](const std::string&, bool i_Success) {
                  // Cleared before the success check, because an unpaid close takes the video off
                  // the screen too.
                  m_IsAdOnScreen = false;
                  if (!i_Success) return;
                  StorageManagerBase& storage = StorageManagerBase::Instance();
                  storage.SetTotalVideosWatched(storage.TotalVideosWatched() + 1);
                  // A paid video also restarts the interstitial cooldown, but with its own remote
                  // length.
                  storage.InterstitialCoolDownCounter = Remote().RewardVideoCoolDown.Value();
                  // Makes the next LevelLoaded skip its interstitial, so a player who just watched
                  // a video is not shown another ad there.
                  m_IsRewardVideoShownOnThisLevel = true;
                }),
      Subscribe(InterstitialEventsGlobal.OpenEvent, [this](const std::string&) { m_IsAdOnScreen = true; }),
      Subscribe(InterstitialEventsGlobal.CloseEvent, [this](const std::string&) { m_IsAdOnScreen = false; }),
      Subscribe(InterstitialEventsGlobal.ShownFailEvent,
                [this](const std::string&, const IAdNetworkError&) { m_IsAdOnScreen = false; }),
      Subscribe(RewardVideoEventsGlobal.OpenEvent, [this](const std::string&) { m_IsAdOnScreen = true; }),
      Subscribe(RewardVideoEventsGlobal.FailEvent,
                [this](const std::string&, const IAdNetworkError&) { m_IsAdOnScreen = false; }),
  };
  m_UnsubscribeHubs = [removals = std::move(removals)] {
    for (const auto& remove : removals) remove();
  };
}

void AdsManagerBase::OnEnableEvent() {
  // These hooks last from enable to disable, unlike m_RunSubscriptions and the hub handlers, which
  // stay until destruction. Level results that arrive while the manager is disabled are therefore
  // not recorded.
  m_LevelHooks.Add(GameManagerBase::OnLevelLoadedEvent, [this](LevelData& i_Data) { LevelLoaded(i_Data); });
  m_LevelHooks.Add(GameManagerBase::OnLevelCompletedEvent, [this](LevelData& i_Data) { LevelCompleted(i_Data); });
  m_LevelHooks.Add(GameManagerBase::OnLevelFailedEvent, [this](LevelData& i_Data) { LevelFailed(i_Data); });
}

void AdsManagerBase::OnDisableEvent() { m_LevelHooks.Clear(); }

void AdsManagerBase::OnDestroyEvent() {
  m_RunSubscriptions.Clear();
  // Empty when SubscribeHubs never ran, and calling an empty std::function throws, hence the test.
  if (m_UnsubscribeHubs) m_UnsubscribeHubs();
  m_UnsubscribeHubs = nullptr;
  if (IMediationNetwork* adapter = MediationNetwork()) adapter->OnInterstitialAdReadyEvent().Remove(m_OnLaunchSubscription);
}

void AdsManagerBase::OnApplicationPauseEvent(bool i_Paused) {
  // Forwarded as soon as an adapter is bound, even before IsInit is set.
  if (IMediationNetwork* adapter = MediationNetwork(); adapter && !k_IsEditor) adapter->OnApplicationPause(i_Paused);
}

bool AdsManagerBase::UseDummyAds() const { return AdsMediation::Instance().UseDummyAdsOnDevice(); }

// OnAwakeEvent clears the override flag in this build, so from then on the remote switch decides
// unless something sets the flag again. The three per-format checks below work the same way.
bool AdsManagerBase::IsAdsMediationRemotelyEnabled() const {
  return AdsAlwaysAvailableInEditor || Remote().IsAdsEnabled.Value();
}
bool AdsManagerBase::IsBannerRemotelyEnabled() const {
  return Remote().IsBannerEnabled.Value() || AdsAlwaysAvailableInEditor;
}
bool AdsManagerBase::IsInterstitialRemotelyEnabled() const {
  return Remote().IsInterstitialEnabled.Value() || AdsAlwaysAvailableInEditor;
}
bool AdsManagerBase::IsRewardVideoRemotelyEnabled() const {
  return Remote().IsRewardVideosEnabled.Value() || AdsAlwaysAvailableInEditor;
}

// True when the ready adapter has a video and ads are enabled, or when dummy ads are in use. In
// the dummy case it holds even before IsInit, so the show methods test IsInit themselves.
bool AdsManagerBase::IsRewardVideoLoaded() const {
  IMediationNetwork* adapter = MediationNetwork();
  if (IsAdsMediationRemotelyEnabled() && IsInit && adapter && adapter->IsRewardVideoAvailable()) return true;
  if (k_IsEditor && AdsAlwaysAvailableInEditor) return true;
  return UseDummyAds();
}

bool AdsManagerBase::IsInterstitialLoaded() const {
  IMediationNetwork* adapter = MediationNetwork();
  if (IsAdsMediationRemotelyEnabled() && IsInit && adapter && adapter->IsInterstitialAvailable()) return true;
  if (k_IsEditor && AdsAlwaysAvailableInEditor) return true;
  return UseDummyAds();
}

// During the preview's countdown the adapter has not opened the ad yet and m_IsAdOnScreen is still
// false, so the countdown is asked separately.
bool AdsManagerBase::IsFullScreenAdOnScreen() const {
  return m_IsAdOnScreen || (AdsInterstitialPreview && AdsInterstitialPreview->IsCounting());
}

void AdsManagerBase::InitMediation() {
  IMediationNetwork* adapter = MediationNetwork();
  // The flag is set just below, after these checks, so a call refused for a missing adapter or
  // disabled ads does not use up the one start. If the timeout passes with ads off, a later remote
  // update that enables them can still initialise.
  if (!adapter || !IsAdsMediationRemotelyEnabled() || m_WasInitMediationCalled) return;
  m_WasInitMediationCalled = true;
  // Subscribed before Init, so that an interstitial becoming ready during initialisation is not
  // missed.
  if (Remote().InterstitalSessionStartEnabled.Value())
    m_OnLaunchSubscription = adapter->OnInterstitialAdReadyEvent().Add([this] { ShowInterstitialOnLaunch(); });
  adapter->Init([this] { OnMediationReady(); });
}

void AdsManagerBase::OnMediationReady() {
  // Set before the event is raised, so that its subscribers can already request ads.
  IsInit = true;
  OnAdsMediationInitialized.Raise();
  m_DelayedStartLeft = BannerDelayStart;
}

void AdsManagerBase::DelayedStart() {
  // The switches are read after the delay, not when the mediation became ready.
  if (IsBannerRemotelyEnabled() && AutoShowBanner) ShowBanner(eBannerPlacements::k_Main);
  if (IsInterstitialRemotelyEnabled()) LoadInterstitial();
}

void AdsManagerBase::Update() {
  if (IsDestroyed()) return;
  const float delta = Engine::Time::UnscaledDeltaTime();
  // A negative value means idle. The 3 second default at 0.5 seconds a frame reaches 0 on the
  // sixth update and fires; a timeout of 0 fires on the first. Unscaled time keeps the countdown
  // independent of the game's time scale.
  if (m_RemoteConfigTimeoutLeft >= 0.f && (m_RemoteConfigTimeoutLeft -= delta) <= 0.f) {
    m_RemoteConfigTimeoutLeft = -1.f;
    InitMediation();
  }
  // Armed by OnMediationReady and counted the same way; resetting it to -1 makes the start happen
  // once per arming.
  if (m_DelayedStartLeft >= 0.f && (m_DelayedStartLeft -= delta) <= 0.f) {
    m_DelayedStartLeft = -1.f;
    DelayedStart();
  }
  if (IsInit) PollRewardVideoAvailability();
}

void AdsManagerBase::PollRewardVideoAvailability() {
  m_RVAvailbilityCounterChecker -= Engine::Time::UnscaledDeltaTime();
  if (m_RVAvailbilityCounterChecker > 0.f) return;
  m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
  const bool available = IsRewardVideoLoaded();
  if (available == m_RVAvailabilityState) return;
  m_RVAvailabilityState = available;
  OnRewardVideoAvailabilityChange.Raise(available);
}

void AdsManagerBase::ShowBanner(const std::string& i_Placement, BannerShown i_Shown, BannerHidden i_Hidden,
                                BannerFailed i_Failed, BannerDestroyed i_Destroyed) {
  IMediationNetwork* adapter = MediationNetwork();
  // A refused banner request ends here without touching the record or calling any of the callbacks
  // passed in.
  if (!IsInit || !adapter || !IsAdsMediationRemotelyEnabled() || !IsBannerRemotelyEnabled()) return;
  // The same record object serves all banner requests, so a new request refills the one the
  // adapter was given before.
  m_BannerEventsDummy->ResetCallbacks(BannerEventsGlobal, std::move(i_Shown), std::move(i_Hidden),
                                      std::move(i_Failed), std::move(i_Destroyed), i_Placement);
  adapter->ShowBanner(m_BannerEventsDummy);
}

void AdsManagerBase::ShowBanner(BannerShown i_Shown, const std::string& i_Placement) {
  ShowBanner(i_Placement, std::move(i_Shown));
}

void AdsManagerBase::HideBanner() {
  // The remote switches are not tested, so a banner already up can still be hidden after ads are
  // switched off.
  if (IMediationNetwork* adapter = MediationNetwork(); IsInit && adapter) adapter->HideBanner();
}

void AdsManagerBase::DestroyBanner() {
  if (IMediationNetwork* adapter = MediationNetwork(); IsInit && adapter) adapter->DestroyBanner();
}

void AdsManagerBase::LoadInterstitial() {
  IMediationNetwork* adapter = MediationNetwork();
  if (IsInit && adapter && IsAdsMediationRemotelyEnabled() && IsInterstitialRemotelyEnabled())
    adapter->LoadInterstitial();
}

void AdsManagerBase::ShowInterstitial(const std::string& i_Placement, InterstitialShown i_Shown,
                                      InterstitialOpen i_Open, InterstitialClose i_Close,
                                      InterstitialShownFail i_ShownFail) {
  IMediationNetwork* adapter = MediationNetwork();
  if (!IsInit || !adapter || !IsAdsMediationRemotelyEnabled() || !IsInterstitialRemotelyEnabled()) return;
  m_InterstitialEventsDummy->ResetCallbacks(InterstitialEventsGlobal, std::move(i_Shown), std::move(i_Open),
                                            std::move(i_Close), std::move(i_ShownFail), i_Placement);
  // Dummy ads skip the loaded check, the availability report and the preview.
  if (UseDummyAds()) {
    adapter->ShowInterstitial(m_InterstitialEventsDummy, true);
    return;
  }
  // The request is not queued: the hub hears that nothing was available, a load is started for a
  // later try, and the caller must ask again.
  if (!IsInterstitialLoaded()) {
    InterstitialEventsGlobal.OnAvailability(i_Placement, eAdsAvailabilityResult::Not_Available);
    LoadInterstitial();
    return;
  }
  InterstitialEventsGlobal.OnAvailability(i_Placement, eAdsAvailabilityResult::Success);
  // The preview may run this after the present call has returned. It therefore holds the component
  // reference to test at that time, and shares ownership of the record.
  auto show = [ref = m_AdapterComponent, adapter, record = m_InterstitialEventsDummy] {
    if (ref) adapter->ShowInterstitial(record, false);
  };
  if (ShowInterstitialPreview && AdsInterstitialPreview)
    AdsInterstitialPreview->Show(std::move(show), {});
  else
    show();
}

void AdsManagerBase::LogRefused(const char* i_Reason) const {
  Engine::Log::Error("{} : ShowRewardVideo() {}", GetGameObject().GetName(), i_Reason);
}

// Tells the caller by its result whether the request was handed to the adapter. Success means
// handed over, not watched; the outcome arrives later through the callbacks and the hub.
eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(RewardVideoSuccess i_Success, const std::string& i_Placement,
                                                       RewardVideoOpen i_Opened, RewardVideoClose i_Close,
                                                       RewardVideoFail i_Fail) {
  IMediationNetwork* adapter = MediationNetwork();
  if (!IsInit || !adapter) return eRewardVideoCallResult::AdsMediationNotInitialized;
  if (!IsAdsMediationRemotelyEnabled()) {
    LogRefused("Ads Mediation is disabled by RemoteSettings");
    return eRewardVideoCallResult::AdsMediationIsDisabledByRemoteSettings;
  }
  if (!IsRewardVideoRemotelyEnabled()) {
    LogRefused("RewardVideo is disabled by RemoteSettings");
    return eRewardVideoCallResult::RewardVideoIsDisabledByRemoteSettings;
  }
  m_RewardVideoCallbacksDummy->ResetCallbacks(RewardVideoEventsGlobal, std::move(i_Success), std::move(i_Opened),
                                              std::move(i_Close), std::move(i_Fail), i_Placement, {});
  const bool simulated = UseDummyAds();
  // Dummy videos go straight to the adapter. A real one must be loaded first, and its availability
  // is reported to the hub either way.
  if (!simulated) {
    if (!IsRewardVideoLoaded()) {
      RewardVideoEventsGlobal.OnAvailability(i_Placement, eAdsAvailabilityResult::Not_Available);
      return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    }
    RewardVideoEventsGlobal.OnAvailability(i_Placement, eAdsAvailabilityResult::Success);
  }
  adapter->ShowRewardVideo(m_RewardVideoCallbacksDummy, simulated);
  return eRewardVideoCallResult::Success;
}

eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(std::function<void()> i_CloseWithSuccess,
                                                       std::function<void()> i_CloseWithFailure,
                                                       const std::string& i_Placement) {
  // Shared by the close and fail closures, so whichever outcome arrives first answers the request.
  // If the display fails and a close follows, the failure action runs once and the close is
  // ignored.
  auto answered = std::make_shared<bool>(false);
  auto failure = std::make_shared<std::function<void()>>(std::move(i_CloseWithFailure));
  RewardVideoClose close = [answered, failure, success = std::move(i_CloseWithSuccess)](const std::string&,
                                                                                         bool i_Success) {
    if (*answered) return;
    *answered = true;
    // The flag is already set here, so an outcome raised from inside the action cannot answer a
    // second time.
    const std::function<void()>& action = i_Success ? success : *failure;
    if (action) action();
  };
  // A video that cannot be displayed closes nothing: its failure answers the requester.
  RewardVideoFail fail = [answered, failure](const std::string&, const IAdNetworkError&) {
    if (*answered) return;
    *answered = true;
    if (*failure) (*failure)();
  };
  // The success callback stays empty because the close event already carries whether the video was
  // paid.
  return ShowRewardVideo({}, i_Placement, {}, std::move(close), std::move(fail));
}

void AdsManagerBase::TryShowInterstitial(bool i_LevelCompleted) {
  // In time-based mode wins and losses share one type and the result is merely passed along;
  // otherwise the result selects the type.
  if (Remote().IsInterstitialTimeBased())
    InterstitialHandler.TryShowInterstitial(eInterstitialType::time_based, i_LevelCompleted);
  else if (i_LevelCompleted)
    InterstitialHandler.TryShowInterstitial(eInterstitialType::on_win, true);
  else
    InterstitialHandler.TryShowInterstitial(eInterstitialType::on_lose, false);
}

void AdsManagerBase::ShowInterstitialOnLaunch() {
  // Checked again because the remote value may have changed since InitMediation subscribed this.
  if (Remote().InterstitalSessionStartEnabled.Value()) ShowInterstitial(ToPlacement(eInterstitialType::on_launch));
  // Makes the launch ad a single attempt: later ready events no longer arrive here, even if this
  // show was refused.
  if (IMediationNetwork* adapter = MediationNetwork()) adapter->OnInterstitialAdReadyEvent().Remove(m_OnLaunchSubscription);
}

void AdsManagerBase::ShowMediationDebugPanel() {
  if (IMediationNetwork* adapter = MediationNetwork()) adapter->ShowMediationDebugger();
}

void AdsManagerBase::LevelLoaded(LevelData&) {
  // The interstitial belongs to the level played before this load, so m_IsLevelCompleted still
  // holds that level's result. A first attempt or a paid video since the last load skips it.
  if (!StorageManagerBase::Instance().IsFirstAttempt() && !m_IsRewardVideoShownOnThisLevel) {
    if (m_IsLevelCompleted) {
      // The offset is meant for this one try and goes back to 0 straight after, so that it does
      // not affect later ones.
      InterstitialHandler.m_LevelOffset = -1;
      TryShowInterstitial(true);
      InterstitialHandler.m_LevelOffset = 0;
    } else {
      TryShowInterstitial(false);
    }
  }
  // Cleared on each load, also when no interstitial was tried, so one video spares the player one
  // load's ad.
  m_IsRewardVideoShownOnThisLevel = false;
}

// The result stays until the next completed or failed event; loading a level does not reset it.
void AdsManagerBase::LevelCompleted(LevelData&) { m_IsLevelCompleted = true; }

void AdsManagerBase::LevelFailed(LevelData&) { m_IsLevelCompleted = false; }

// This and the next method go through InterstitialHandler as a level load does, while
// InvokeInterstitialShown requests the ad directly.
void AdsManagerBase::ShowInterstitialTimedBased_Debug() {
  InterstitialHandler.TryShowInterstitial(eInterstitialType::time_based, false);
}
void AdsManagerBase::ShowInterstitialNormal_Debug() {
  InterstitialHandler.TryShowInterstitial(eInterstitialType::on_win, true);
}
// Both actions are empty, so the outcome shows in the hubs and counters alone.
void AdsManagerBase::ShowRewardVideo_Debug() { ShowRewardVideo(std::function<void()>{}, {}, "Debug"); }
void AdsManagerBase::InvokeInterstitialShown() { ShowInterstitial(ToPlacement(eInterstitialType::debug)); }
void AdsManagerBase::InvokeBannerShown() { ShowBanner("Ads Debug Buttons Invokes"); }
void AdsManagerBase::InvokeBannerHidden() { HideBanner(); }
void AdsManagerBase::InvokeDestroyBanner() { DestroyBanner(); }

}  // namespace BrindleSDKSlim
