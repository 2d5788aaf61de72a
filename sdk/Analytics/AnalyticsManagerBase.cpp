/*
 * Turns game, ad and rating notifications into analytics events and hands them to every module
 * under the module manager. A notification handler first checks the disabled keys, then builds a
 * pooled GADataContainer and a pooled details list, and passes both to sendEvent, which offers
 * them to each module. Level, ad and pause notifications also reach the modules that implement the
 * matching typed interface. Modules are woken in OnAwakeEvent and subscriptions are made in
 * OnStartEvent, both only when analytics is enabled. Update refreshes the dynamic data that goes
 * with each event, and OnDestroyEvent drops the subscriptions.
 */
#include "sdk/Analytics/AnalyticsManagerBase.h"

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Platform/Platform.h"
#include "sdk/Ads/Events/AdsLogEvents.h"
#include "sdk/Analytics/Clients/DeveloperLogHook.h"
#include "sdk/Analytics/DelayedCall.h"
#include "sdk/Analytics/EventNameObjectPair.h"
#include "sdk/Analytics/EventsNamesDefault.h"
#include "sdk/Analytics/FPSManager.h"
#include "sdk/Analytics/ModuleInterfaces.h"
#include "sdk/Analytics/Modules/Module_Facebook.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Menus/RateUs/RateUsPopUp.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

namespace {

using Keys = EventsNamesDefault;

std::string Key(const EventEntry& i_Entry) { return std::string(i_Entry.Name); }

// Both the key and the value end up in a pooled pair, and the order of the Add calls is the order
// of the details in the list.
void Add(DetailsList& io_List, const EventEntry& i_Name, AnalyticsValue i_Value) {
  io_List.push_back(EventNameObjectPair::CreatePooled(Key(i_Name), std::move(i_Value)));
}

std::string_view AvailabilityKey(Analytics::AdAvailability i_Result) {
  switch (i_Result) {
    case Analytics::AdAvailability::Success:
      return Keys::k_Value_Ads_Availability_Success.Name;
    case Analytics::AdAvailability::NotAvailable:
      return Keys::k_Value_Ads_Availability_NotAvailable.Name;
    // The default takes Waited and also any number outside the enum, which the unchecked cast in
    // the hub connection can produce. A result of 7, for example, is reported as waited.
    default:
      return Keys::k_Value_Ads_Availability_Waited.Name;
  }
}

std::string_view ShownKey(Analytics::AdShownResult i_Result) {
  return i_Result == Analytics::AdShownResult::Clicked ? Keys::k_Value_Ads_Clicked.Name
                                                       : Keys::k_Value_Ads_Watched.Name;
}

// May be null when there is no storage manager, so callers test the pointer and fall back to 0.
StorageManagerBase* Storage() { return StorageManagerBase::TryInstance(); }

}  // namespace

// --- data and derived values ---

int AnalyticsManagerBase::CurrentLevel() const {
  const StorageManagerBase* storage = Storage();
  // Levels stored from zero are shifted to count from one. A stored 4 gives 5 when
  // m_IsCurrentLevelZeroBased is set and 4 when it is not; without storage the results are 1 and
  // 0.
  return (storage ? storage->CurrentLevel() : 0) + (m_IsCurrentLevelZeroBased ? 1 : 0);
}

int AnalyticsManagerBase::HighScoreLevel() const {
  const StorageManagerBase* storage = Storage();
  return (storage ? storage->HighScoreLevel() : 0) + (m_IsCurrentLevelZeroBased ? 1 : 0);
}

// A method despite its field-like prefix. It builds the text anew on each call, with 0 for each
// stored count when storage is missing and an empty config version when the remote settings are
// missing.
std::string AnalyticsManagerBase::m_GameLaunchDetails() const {
  const StorageManagerBase* storage = Storage();
  const RemoteSettingsManager* remote = RemoteSettingsManager::TryInstance();
  return fmt::format(
      "GameLaunch: {} HighScoreLevel: {} TotalAttempts: {} TotalVideosWatched: {} Name: {} Config: {}",
      storage ? storage->GameLaunchCount() : 0, HighScoreLevel(), storage ? storage->TotalAttempts() : 0,
      storage ? storage->TotalVideosWatched() : 0, Engine::Platform::ProductName(),
      remote ? remote->FirebaseRemoteConfig.ConfigVersion.Value() : std::string());
}

std::unique_ptr<InitializationDataBase> AnalyticsManagerBase::getNewInitializationData() {
  auto data = std::make_unique<InitializationDataBase>();
  // The modules get a pointer to the manager's own constants, not a copy, so this data must not be
  // used after the manager is gone.
  data->i_Events = &m_EventConstants;
  return data;
}

std::unique_ptr<DynamicDataBase> AnalyticsManagerBase::getNewDynamicData() {
  return std::make_unique<DynamicDataBase>();
}

const InitializationDataBase& AnalyticsManagerBase::InitializationData() {
  // Made on first use and then kept, so every module is woken with the same object.
  if (!_initializationData) _initializationData = getNewInitializationData();
  return *_initializationData;
}

const DynamicDataBase& AnalyticsManagerBase::DynamicData() {
  // An event can be sent before the first Update has run. The data is then created here, so
  // modules still get a valid object, holding its starting values.
  if (!_dynamicData) _dynamicData = getNewDynamicData();
  return *_dynamicData;
}

// Calls i_Call on each module that implements Interface, in the module manager's order. Modules
// that lack the interface are passed over silently, which lets a module take part in only the
// notifications it cares about.
template <typename Interface, typename Call>
void AnalyticsManagerBase::ForEachModule(Call&& i_Call) {
  // Without a module manager every send and lifecycle call quietly becomes a no-op.
  if (!m_ModuleManager) return;
  for (const Engine::Ref<Module>& module : m_ModuleManager->Modules()) {
    // Asking for Module itself needs no cast, only a null check. For other interfaces the
    // dynamic_cast does both jobs, because casting a null pointer gives null.
    if constexpr (std::is_same_v<Interface, Module>) {
      if (module) i_Call(*module);
    } else if (auto* typed = dynamic_cast<Interface*>(module.Get())) {
      i_Call(*typed);
    }
  }
}

// One disabled key is enough to block the event, so callers list every key that should be able to
// silence it. An empty list blocks nothing.
bool AnalyticsManagerBase::AnyDisabled(std::initializer_list<std::string_view> i_Keys) const {
  for (std::string_view key : i_Keys)
    if (m_GlobalDisabledEvents.Contains(key)) return true;
  return false;
}

// Reads the network state at the moment the details are built, so it describes the connection when
// the ad was reported.
std::string_view AnalyticsManagerBase::ConnectionKey() const {
  return Engine::Platform::IsInternetReachable() ? Keys::k_Value_General_True.Name
                                                 : Keys::k_Value_General_False.Name;
}

// Takes the number from the level data of the event, not from CurrentLevel(), so the zero-based
// shift is not applied here.
std::string AnalyticsManagerBase::LevelNumberText(const LevelData& i_Data) const {
  return std::to_string(i_Data.LevelNumber());
}

// --- lifecycle ---

void AnalyticsManagerBase::OnAwakeEvent() {
  // The lookup comes before the enabled check because OnEnableEvent and OnDisableEvent forward to
  // the modules without checking m_AnalyticsEnabled. A module manager that is already set is kept.
  if (!m_ModuleManager)
    m_ModuleManager = Engine::Ref<ModuleManager>(GetGameObject().GetComponentInChildren<ModuleManager>(true));
  if (!m_AnalyticsEnabled) return;
  DeveloperLogHook::Install();
  // Modules receive their initialization data here, before onAwakeImpl runs, so that hook can
  // count on modules that are already awake.
  ForEachModule<Module>([this](Module& i_Module) { i_Module.OnServiceAwake(InitializationData()); });
  onAwakeImpl();
}

void AnalyticsManagerBase::OnEnableEvent() {
  ForEachModule<Module>([](Module& i_Module) { i_Module.OnServiceEnable(); });
  onEnableImpl();
}

void AnalyticsManagerBase::OnDisableEvent() {
  ForEachModule<Module>([](Module& i_Module) { i_Module.OnServiceDisable(); });
  onDisableImpl();
}

void AnalyticsManagerBase::OnStartEvent() {
  // With analytics disabled nothing is subscribed and no launch event is scheduled. The direct
  // calls such as LogEvent do not look at this flag.
  if (!m_AnalyticsEnabled) return;
  // Subscribing before the modules start means that a notification raised while they start is
  // already heard.
  SubscribeToEvents();
  ForEachModule<Module>([](Module& i_Module) { i_Module.OnServiceStart(); });
  // The launch event is not sent at once but after k_GameLaunchDelay, by which time OnServiceStart
  // has been called on the modules.
  CallAfterRealtime(*this, k_GameLaunchDelay, [this] { SendGameLaunch(); });
  startImpl();
}

// Kept for the whole run, and dropped when the manager goes so that no raise reaches it after.
void AnalyticsManagerBase::SubscribeToEvents() {
  m_AdHubs.Connect(*this);
  // Ad log lines have only a category and an action, so the label is the text None, the value is 0
  // and there are no extra parameters.
  m_Subscriptions.Add(AdsLogEvents::OnLogEvent, [this](const std::string& i_Category, const std::string& i_Action) {
    LogEvent(i_Category, i_Action, "None", 0, {});
  });
  m_Subscriptions.Add(GameManagerBase::OnGameAwakeAfterGameClosed,
                      [this](LevelData& i_Data) { OnGameAwakeAfterGameClosed(i_Data); });
  // Each level subscription joins three things: the event key, the method that builds its details
  // and the IGameLoop call for the modules. All three must belong to the same notification, as the
  // compiler accepts any mix of them.
  m_Subscriptions.Add(GameManagerBase::OnLevelLoadedEvent, [this](LevelData& i_Data) {
    OnLevelEvent(Keys::k_Name_Level_Load.Name, i_Data, &AnalyticsManagerBase::getDetailsOnLevelLoaded,
                 &IGameLoop::OnLevelLoaded);
  });
  m_Subscriptions.Add(GameManagerBase::OnLevelStartedEvent, [this](LevelData& i_Data) {
    OnLevelEvent(Keys::k_Name_Level_Start.Name, i_Data, &AnalyticsManagerBase::getDetailsOnLevelStarted,
                 &IGameLoop::OnLevelStarted);
  });
  m_Subscriptions.Add(GameManagerBase::OnLevelCompletedEvent, [this](LevelData& i_Data) {
    OnLevelEvent(Keys::k_Name_Level_Completed.Name, i_Data, &AnalyticsManagerBase::getDetailsOnLevelCompleted,
                 &IGameLoop::OnLevelCompleted);
  });
  // Only the failure without a continue is reported as a failed level. A continued level goes out
  // under its own key through the next subscription.
  m_Subscriptions.Add(GameManagerBase::OnLevelFailedNoContinueEvent, [this](LevelData& i_Data) {
    OnLevelEvent(Keys::k_Name_Level_Failed.Name, i_Data,
                 &AnalyticsManagerBase::getDetailsOnLevelFailedNoContinue, &IGameLoop::OnLevelFailed);
  });
  m_Subscriptions.Add(GameManagerBase::OnLevelContinueEvent, [this](LevelData& i_Data) {
    OnLevelEvent(Keys::k_Name_Level_Continue.Name, i_Data, &AnalyticsManagerBase::getDetailsOnLevelContinue,
                 &IGameLoop::OnLevelContinued);
  });
  m_Subscriptions.Add(RateUsPopUp::OnRateUsEvent,
                      [this](const std::string& i_ShowReason, const std::string& i_Result, int i_Stars) {
                        OnRateUs(i_ShowReason, i_Result, i_Stars);
                      });
  m_Subscriptions.Add(RateUsPopUp::OnStorePageOpened,
                      [this](const std::string& i_StoreId) { LogEvent("OpenStoreURL", i_StoreId, "None", 0, {}); });
}

void AnalyticsManagerBase::OnDestroyEvent() {
  // The handlers capture this manager by pointer, so they have to be removed before it is
  // destroyed.
  m_Subscriptions.Clear();
  m_AdHubs.Clear();
}

void AnalyticsManagerBase::OnApplicationQuitEvent() { TimedPoolManager::Quit(); }

void AnalyticsManagerBase::Update() {
  // The log hook is drained before the data is refreshed, so anything sent from the drain would
  // still carry the previous frame's values.
  DeveloperLogHook::Drain();
  if (!_dynamicData) _dynamicData = getNewDynamicData();
  _dynamicData->CurrentLevel = CurrentLevel();
  _dynamicData->FPSAveragePreviousLevel = FPSManager::FPSAverageLastUpdate;
  _dynamicData->FPSTickPreviousLevel = FPSManager::FPSTickPreviousLevel;
  // Runs last so that the hook sees this frame's values and can add to or replace them.
  updateDynamicDataImpl();
}

void AnalyticsManagerBase::OnApplicationPauseEvent(bool i_Paused) {
  // A disabled pause key stops the whole method, including both module calls, not just the
  // analytics event.
  if (AnyDisabled({Keys::k_Name_App_Pause.Name})) return;
  // The typed call comes first here, then the event, then the general service call. Level and ad
  // notifications send the event before the typed call.
  ForEachModule<IAppLoop>([&](IAppLoop& i_Module) { i_Module.OnAppPause(i_Paused, DynamicData()); });
  const std::string_view flag = i_Paused ? Keys::k_Value_General_True.Name : Keys::k_Value_General_False.Name;
  // Both pausing and resuming are sent under the same name. The action field holds the true or
  // false key that tells them apart.
  GADataContainer* ga = GADataContainer::CreatePooled(Key(Keys::k_Name_App_Pause), std::string(flag),
                                                      std::nullopt, std::nullopt, std::nullopt, 0);
  sendEvent(Key(Keys::k_Name_App_Pause), ga, &getDetailsOnApplicationPause(i_Paused));
  ForEachModule<Module>([&](Module& i_Module) { i_Module.OnServiceApplicationPause(i_Paused); });
}

// --- sending ---

void AnalyticsManagerBase::sendEvent(const std::string& i_EventName, GADataContainer* i_GAData,
                                     DetailsList* i_Details) {
  // The last gate for every event, and the only one for the direct calls such as LogEvent. Here
  // only the event name is checked; keys for an ad kind or for a special case must be checked by
  // the caller.
  if (m_GlobalDisabledEvents.Contains(i_EventName)) return;
  // Every module gets the same two pointers, so a change one module makes to the list or container
  // is seen by the next. The container is null for LogAppMetricaEvent, so modules have to allow
  // for that.
  ForEachModule<Module>(
      [&](Module& i_Module) { i_Module.OnSendEvent(i_EventName, DynamicData(), i_GAData, i_Details); });
}

void AnalyticsManagerBase::SendGameLaunch() {
  if (AnyDisabled({Keys::k_Name_Game_Launch.Name})) return;
  // The launch count is sent as text in the action field, while the details carry it as a number.
  // It is 0 when there is no storage.
  const int launches = Storage() ? Storage()->GameLaunchCount() : 0;
  GADataContainer* ga = GADataContainer::CreatePooled(Key(Keys::k_Name_Game_Launch), std::to_string(launches),
                                                      std::nullopt, std::nullopt, std::nullopt, 0);
  sendEvent(Key(Keys::k_Name_Game_Launch), ga, &getDetailsOnLogServiceStartEvent());
}

void AnalyticsManagerBase::OnLevelEvent(
    std::string_view i_Key, LevelData& i_Data,
    DetailsList& (AnalyticsManagerBase::*i_BuildDetails)(const LevelData&),
    void (IGameLoop::*i_Call)(const GameLoopEventsData&, const DynamicDataBase&)) {
  // Checked before anything is built, so a disabled level key also suppresses the typed IGameLoop
  // call, which sendEvent's own check would not do.
  if (AnyDisabled({i_Key})) return;
  const std::string key(i_Key);
  // The level number goes in the action field. For level 12, a completed level is sent as the
  // completed key with the action 12, and the details list carries the rest.
  sendEvent(key,
            GADataContainer::CreatePooled(key, LevelNumberText(i_Data), std::nullopt, std::nullopt,
                                          std::nullopt, 0),
            &(this->*i_BuildDetails)(i_Data));
  const GameLoopEventsData data = GameLoopEventsData::From(i_Data);
  // The typed call follows the event, and all modules are given the same data object.
  ForEachModule<IGameLoop>([&](IGameLoop& i_Module) { (i_Module.*i_Call)(data, DynamicData()); });
}

void AnalyticsManagerBase::OnGameAwakeAfterGameClosed(LevelData& i_Data) {
  // The event is sent as a failed level but has its own key as well, so disabling either of the
  // two silences it.
  if (AnyDisabled({Keys::k_Name_Game_AwakeAfterGameClosed.Name, Keys::k_Name_Level_Failed.Name})) return;
  // A level cut short by closing the game is counted as a failure. The label sets it apart from an
  // ordinary failed level, and no IGameLoop call is made for it.
  GADataContainer* ga = GADataContainer::CreatePooled(Key(Keys::k_Name_Level_Failed), LevelNumberText(i_Data),
                                                      Key(Keys::k_Name_Game_AwakeAfterGameClosed),
                                                      std::nullopt, std::nullopt, 0);
  sendEvent(Key(Keys::k_Name_Level_Failed), ga, &getDetailsOnGameAwakeAfterLostFocus(i_Data));
}

// The common path for all ad notifications. The two callbacks run only after the disabled check:
// i_BuildDetails makes the details list for the event, and i_TypedCall then goes to each module
// that implements Interface.
template <typename Interface, typename Build, typename Call>
void AnalyticsManagerBase::SendAdEvent(std::string_view i_EventKey, AdKind i_Kind,
                                       const std::string& i_Placement, Category i_Category4,
                                       Category i_Category5, Build&& i_BuildDetails, Call&& i_TypedCall) {
  // Both tables are indexed by the number of the AdKind, so their order must follow that enum. The
  // first holds the keys that can disable a kind, the second the values that are reported.
  static constexpr const EventEntry* k_NameKeys[] = {&Keys::k_Name_Ads_Banner, &Keys::k_Name_Ads_Interstitial,
                                                     &Keys::k_Name_Ads_RewardVideo};
  static constexpr const EventEntry* k_ValueKeys[] = {
      &Keys::k_Value_Ads_Banner, &Keys::k_Value_Ads_Interstitial, &Keys::k_Value_Ads_RewardVideo};
  const auto kind = static_cast<std::size_t>(i_Kind);
  // An ad can be silenced by its event or by its kind. Disabling the interstitial name, for
  // example, stops availability, open, shown and failed for interstitials and leaves banners
  // alone.
  if (AnyDisabled({i_EventKey, k_NameKeys[kind]->Name})) return;
  const std::string key(i_EventKey);
  // The fields run from general to specific: event, ad kind, placement, then two optional
  // categories that hold the outcome and the error where there is one.
  GADataContainer* ga = GADataContainer::CreatePooled(key, Key(*k_ValueKeys[kind]), i_Placement,
                                                      std::move(i_Category4), std::move(i_Category5), 0);
  sendEvent(key, ga, &i_BuildDetails());
  ForEachModule<Interface>(i_TypedCall);
}

void AnalyticsManagerBase::OnBannerShown(const std::string& i_Placement) {
  // The lambda states its return type because without it the list would be returned by value, and
  // SendAdEvent needs a reference whose address it can pass on.
  SendAdEvent<Analytics::IBanner>(
      Keys::k_Name_Ads_Watched.Name, AdKind::Banner, i_Placement, Key(Keys::k_Value_Ads_Watched),
      std::nullopt, [&]() -> DetailsList& { return getDetailsOnLogBannerShownSuccess(i_Placement); },
      [&](Analytics::IBanner& i_Module) { i_Module.OnBannerShownSuccess(i_Placement, DynamicData()); });
}

void AnalyticsManagerBase::OnBannerFailed(const std::string& i_Placement, const Analytics::AdError& i_Error) {
  // A failed banner uses the same event key as a shown one, and only the fourth category separates
  // them. Disabling the watched key therefore silences failures too.
  SendAdEvent<Analytics::IBanner>(
      Keys::k_Name_Ads_Watched.Name, AdKind::Banner, i_Placement, Key(Keys::k_Value_Ads_Failed),
      std::to_string(i_Error.Code),
      [&]() -> DetailsList& { return getDetailsOnLogBannerShownFailed(i_Placement, i_Error); },
      [&](Analytics::IBanner& i_Module) {
        i_Module.OnBannerShownFailed(i_Placement, i_Error, DynamicData());
      });
}

void AnalyticsManagerBase::OnInterstitialAvailability(const std::string& i_Placement,
                                                      Analytics::AdAvailability i_Result) {
  // The availability result is sent three ways: as the fourth category, as the result in the
  // details and as the enum value in the typed call.
  SendAdEvent<Analytics::IInterstitial>(
      Keys::k_Name_Ads_Availability.Name, AdKind::Interstitial, i_Placement,
      std::string(AvailabilityKey(i_Result)), std::nullopt,
      [&]() -> DetailsList& { return getDetailsOnLogInterstitialAvailability(i_Placement, i_Result); },
      [&](Analytics::IInterstitial& i_Module) {
        i_Module.OnInterstitialAvailability(i_Placement, i_Result, DynamicData());
      });
}

void AnalyticsManagerBase::OnInterstitialOpen(const std::string& i_Placement) {
  // Opening has no outcome yet, so both extra categories stay unset. The result in the details is
  // the start value.
  SendAdEvent<Analytics::IInterstitial>(
      Keys::k_Name_Ads_Started.Name, AdKind::Interstitial, i_Placement, std::nullopt, std::nullopt,
      [&]() -> DetailsList& { return getDetailsOnLogInterstitialOpen(i_Placement); },
      [&](Analytics::IInterstitial& i_Module) { i_Module.OnInterstitialOpen(i_Placement, DynamicData()); });
}

void AnalyticsManagerBase::OnInterstitialShown(Analytics::AdShownResult i_Result,
                                               const std::string& i_Placement) {
  // The fourth category is watched even when the ad was clicked. The click shows only in the
  // details and in the i_Result given to the modules.
  SendAdEvent<Analytics::IInterstitial>(
      Keys::k_Name_Ads_Watched.Name, AdKind::Interstitial, i_Placement, Key(Keys::k_Value_Ads_Watched),
      std::nullopt,
      [&]() -> DetailsList& { return getDetailsOnLogInterstitialShownSuccess(i_Result, i_Placement); },
      [&](Analytics::IInterstitial& i_Module) {
        i_Module.OnInterstitialShownSuccess(i_Result, i_Placement, DynamicData());
      });
}

void AnalyticsManagerBase::OnInterstitialFailed(const std::string& i_Placement,
                                                const Analytics::AdError& i_Error) {
  // The fifth category holds the error description here, while the banner and rewarded video
  // events put the error code there. The details list carries both in every case.
  SendAdEvent<Analytics::IInterstitial>(
      Keys::k_Name_Ads_Watched.Name, AdKind::Interstitial, i_Placement, Key(Keys::k_Value_Ads_Failed),
      i_Error.Description,
      [&]() -> DetailsList& { return getDetailsOnLogInterstitialShownFailed(i_Placement, i_Error); },
      [&](Analytics::IInterstitial& i_Module) {
        i_Module.OnInterstitialShownFail(i_Placement, i_Error, DynamicData());
      });
}

void AnalyticsManagerBase::OnRewardVideoAvailability(const std::string& i_Placement,
                                                     Analytics::AdAvailability i_Result) {
  // Rewarded video follows the same path as interstitials but reaches only modules that implement
  // IRewardVideo, and it has its own key for being disabled.
  SendAdEvent<Analytics::IRewardVideo>(
      Keys::k_Name_Ads_Availability.Name, AdKind::RewardVideo, i_Placement,
      std::string(AvailabilityKey(i_Result)), std::nullopt,
      [&]() -> DetailsList& { return getDetailsOnLogRewardVideoAvailability(i_Placement, i_Result); },
      [&](Analytics::IRewardVideo& i_Module) {
        i_Module.OnRewardVideoAvailability(i_Placement, i_Result, DynamicData());
      });
}

void AnalyticsManagerBase::OnRewardVideoOpen(const std::string& i_Placement) {
  SendAdEvent<Analytics::IRewardVideo>(
      Keys::k_Name_Ads_Started.Name, AdKind::RewardVideo, i_Placement, std::nullopt, std::nullopt,
      [&]() -> DetailsList& { return getDetailsOnLogRewardVideoOpen(i_Placement); },
      [&](Analytics::IRewardVideo& i_Module) { i_Module.OnRewardVideoOpen(i_Placement, DynamicData()); });
}

void AnalyticsManagerBase::OnRewardVideoShown(Analytics::AdShownResult i_Result,
                                              const std::string& i_Placement) {
  SendAdEvent<Analytics::IRewardVideo>(
      Keys::k_Name_Ads_Watched.Name, AdKind::RewardVideo, i_Placement, Key(Keys::k_Value_Ads_Watched),
      std::nullopt,
      [&]() -> DetailsList& { return getDetailsOnLogRewardVideoShownSuccess(i_Result, i_Placement); },
      [&](Analytics::IRewardVideo& i_Module) {
        i_Module.OnRewardVideoShownSuccess(i_Result, i_Placement, DynamicData());
      });
}

void AnalyticsManagerBase::OnRewardVideoFailed(const std::string& i_Placement,
                                               const Analytics::AdError& i_Error) {
  // As with the other kinds, a failure shares the watched event key. A failure with code 3 has the
  // failed value as fourth category and the text 3 as fifth.
  SendAdEvent<Analytics::IRewardVideo>(
      Keys::k_Name_Ads_Watched.Name, AdKind::RewardVideo, i_Placement, Key(Keys::k_Value_Ads_Failed),
      std::to_string(i_Error.Code),
      [&]() -> DetailsList& { return getDetailsOnLogRewardVideoShownFailed(i_Placement, i_Error); },
      [&](Analytics::IRewardVideo& i_Module) {
        i_Module.OnRewardVideoShownFail(i_Placement, i_Error, DynamicData());
      });
}

void AnalyticsManagerBase::OnRateUs(const std::string& i_ShowReason,
                                    const std::optional<std::string>& i_Result, int i_Stars) {
  if (AnyDisabled({Keys::k_Name_RateUs.Name})) return;
  const std::string key = Key(Keys::k_Name_RateUs);
  // The label holds the stars exactly as given, while the details replace them with 0 unless the
  // answer was Yes. With No and 3 stars the label is 3 and the result in the details is 0.
  GADataContainer* ga = GADataContainer::CreatePooled(key, Key(Keys::k_Type_RateUs_Result),
                                                      std::to_string(i_Stars), std::nullopt, std::nullopt, 0);
  sendEvent(key, ga, &getDetailsOnRateUs(i_ShowReason, i_Result, i_Stars));
}

// --- direct API ---

void AnalyticsManagerBase::LogEvent(const std::string& i_EventCategory,
                                    std::optional<std::string> i_EventAction,
                                    std::optional<std::string> i_EventLabel, std::int64_t i_Value,
                                    std::span<const kv> i_FirebaseEventTypes) {
  DetailsList& details = EventNameObjectPairListPooled::CreatePooled();
  for (const kv& parameter : i_FirebaseEventTypes)
    if (EventNameObjectPair* pair = parameter.ToKeyValuePair()) details.push_back(pair);
  GADataContainer* ga =
      GADataContainer::CreatePooled(i_EventCategory, std::move(i_EventAction), std::move(i_EventLabel),
                                    std::nullopt, std::nullopt, i_Value);
  // The category doubles as the event name, so a disabled key that equals the category blocks the
  // event.
  sendEvent(i_EventCategory, ga, &details);
}

void AnalyticsManagerBase::LogLevelProgress(std::span<const kv> i_Params) {
  // The level is padded to at least two digits: 7 becomes 07, 12 stays 12 and 123 stays 123. It
  // comes from CurrentLevel(), so it includes the zero-based shift.
  LogEvent("LogLevelProgress", "LevelId", fmt::format("{:02}", CurrentLevel()), 0, i_Params);
}

void AnalyticsManagerBase::LogOpenFromNotification(const std::string& i_Name) {
  LogEvent("LogOpenFromNotification", i_Name, "None", 0, {});
}

void AnalyticsManagerBase::LogAppMetricaEvent(const std::string& i_EventName,
                                              std::span<const NamedValue> i_KeyPairs) {
  // There is no GADataContainer for this event. Modules that rely on one have nothing to read, and
  // the details list holds all the data.
  sendEvent(i_EventName, nullptr, &ModuleUtils::TupleToStringObjectPair(i_KeyPairs));
}

void AnalyticsManagerBase::LogOpenUrlEvent() {
  const std::string key = Key(Keys::k_Name_App_OpenURL);
  // Nothing is known beyond the event itself, yet an empty list is passed, not null, so modules
  // can walk the details as usual.
  sendEvent(key,
            GADataContainer::CreatePooled(key, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0),
            &EventNameObjectPairListPooled::CreatePooled());
}

// --- details ---

DetailsList& AnalyticsManagerBase::LevelList(const LevelData& i_Data) {
  // The shared start of every level event's details. Each caller gets a fresh list from the pool
  // and may append to it, which is how the end values and the frame rates are added.
  DetailsList& list = EventNameObjectPairListPooled::CreatePooled();
  // The braces around the numbers refuse a narrowing conversion, so if a getter came to return a
  // wider integer type the build would fail instead of cutting the value short.
  Add(list, Keys::k_Type_Level_Number, std::int32_t{i_Data.LevelNumber()});
  Add(list, Keys::k_Type_Level_Name, i_Data.LevelName());
  Add(list, Keys::k_Type_Level_Count, std::int32_t{i_Data.LevelCount()});
  Add(list, Keys::k_Type_Level_Difficulty, i_Data.LevelDifficult());
  Add(list, Keys::k_Type_Level_Loop, std::int32_t{i_Data.LevelLoop()});
  Add(list, Keys::k_Type_Level_Random, i_Data.LevelRandom());
  Add(list, Keys::k_Type_Level_Type, i_Data.LevelType());
  Add(list, Keys::k_Type_Game_Mode, i_Data.GameMode());
  return list;
}

// Appends to a list already filled by LevelList. It is used only where a level has ended, by a
// win, a loss or the game being closed, and i_ResultKey says which.
void AnalyticsManagerBase::AddEndList(DetailsList& io_List, const LevelData& i_Data,
                                      std::string_view i_ResultKey) {
  Add(io_List, Keys::k_Type_Level_Result, std::string(i_ResultKey));
  Add(io_List, Keys::k_Type_Level_Time, std::int32_t{i_Data.LevelDuration()});
  Add(io_List, Keys::k_Type_Level_Progress, std::int32_t{i_Data.LevelProgress()});
  Add(io_List, Keys::k_Type_Level_Continue, std::int32_t{i_Data.ContinueAmount()});
}

// With i_LevelPair set the figures are those of the previous level, otherwise those of the last
// update. Completed and failed levels use the first, and load, start, continue and a closed game
// use the second.
void AnalyticsManagerBase::AddFpsPair(DetailsList& io_List, bool i_LevelPair) {
  Add(io_List, Keys::k_Type_FPS_Amount,
      std::int32_t{i_LevelPair ? FPSManager::FPSAveragePreviousLevel : FPSManager::FPSAverageLastUpdate});
  Add(io_List, Keys::k_Type_FPS_Ticks,
      std::int32_t{i_LevelPair ? FPSManager::FPSTickPreviousLevel : FPSManager::FPSTicksLastUpdate});
}

// Builds the details for all ad kinds. A failed banner lists type, placement, result, error code,
// description, connection, level; a failed video lists type, placement, result, connection, error
// code, description, level. Without an error the two error entries are left out.
DetailsList& AnalyticsManagerBase::AdList(AdKind i_Kind, const std::string& i_Placement,
                                          std::string_view i_ResultKey, const Analytics::AdError* i_Error,
                                          ErrorOrder i_Order) {
  static constexpr const EventEntry* k_TypeKeys[] = {
      &Keys::k_Value_Ads_Banner, &Keys::k_Value_Ads_Interstitial, &Keys::k_Value_Ads_RewardVideo};
  // Reads i_Error without a check of its own, so it may be called only after the pointer has been
  // tested, as both calls below do.
  auto addError = [&](DetailsList& io_List) {
    Add(io_List, Keys::k_Type_Ads_ErrorCode, std::to_string(i_Error->Code));
    Add(io_List, Keys::k_Type_Ads_ErrorDesc, i_Error->Description);
  };
  DetailsList& list = EventNameObjectPairListPooled::CreatePooled();
  Add(list, Keys::k_Type_Ads_Type, Key(*k_TypeKeys[static_cast<std::size_t>(i_Kind)]));
  Add(list, Keys::k_Type_Ads_Placement, i_Placement);
  Add(list, Keys::k_Type_Ads_Result, std::string(i_ResultKey));
  if (i_Error && i_Order == ErrorOrder::Banner) addError(list);
  Add(list, Keys::k_Type_Ads_Connection, std::string(ConnectionKey()));
  if (i_Error && i_Order == ErrorOrder::Video) addError(list);
  // Ad events have no level data of their own, so the level comes from CurrentLevel(), with the
  // zero-based shift included.
  Add(list, Keys::k_Type_Level_Number, std::int32_t{CurrentLevel()});
  return list;
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogServiceStartEvent() {
  DetailsList& list = EventNameObjectPairListPooled::CreatePooled();
  const StorageManagerBase* storage = Storage();
  Add(list, Keys::k_Type_Game_LaunchCount, std::int32_t{storage ? storage->GameLaunchCount() : 0});
  // These names are plain text because they are not taken from the event constants. The high score
  // is the stored number, without the shift that HighScoreLevel() applies.
  list.push_back(EventNameObjectPair::CreatePooled("HighScoreLevel",
                                                   std::int32_t{storage ? storage->HighScoreLevel() : 0}));
  list.push_back(EventNameObjectPair::CreatePooled("TotalAttempts",
                                                   std::int32_t{storage ? storage->TotalAttempts() : 0}));
  list.push_back(EventNameObjectPair::CreatePooled(
      "TotalVideosWatched", std::int32_t{storage ? storage->TotalVideosWatched() : 0}));
  list.push_back(EventNameObjectPair::CreatePooled("FacebookAppIds", Module_Facebook::GetFacebookAppIds()));
  return list;
}

DetailsList& AnalyticsManagerBase::getDetailsOnApplicationPause(bool i_Paused) {
  DetailsList& list = EventNameObjectPairListPooled::CreatePooled();
  Add(list, Keys::k_Type_App_PauseStatus,
      Key(i_Paused ? Keys::k_Value_General_True : Keys::k_Value_General_False));
  return list;
}

DetailsList& AnalyticsManagerBase::getDetailsOnLevelLoaded(const LevelData& i_Data) {
  DetailsList& list = LevelList(i_Data);
  AddFpsPair(list, false);
  return list;
}

DetailsList& AnalyticsManagerBase::getDetailsOnLevelStarted(const LevelData& i_Data) {
  // Starting and continuing a level report the same details as loading it, so a change to the
  // loaded list changes all three events.
  return getDetailsOnLevelLoaded(i_Data);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLevelCompleted(const LevelData& i_Data) {
  DetailsList& list = LevelList(i_Data);
  AddEndList(list, i_Data, Keys::k_Value_Level_Win.Name);
  // The previous level's figures are asked for here because the details describe a level that has
  // just ended.
  AddFpsPair(list, true);
  return list;
}

DetailsList& AnalyticsManagerBase::getDetailsOnLevelFailedNoContinue(const LevelData& i_Data) {
  DetailsList& list = LevelList(i_Data);
  AddEndList(list, i_Data, Keys::k_Value_Level_Lose.Name);
  AddFpsPair(list, true);
  return list;
}

DetailsList& AnalyticsManagerBase::getDetailsOnLevelContinue(const LevelData& i_Data) {
  return getDetailsOnLevelLoaded(i_Data);
}

DetailsList& AnalyticsManagerBase::getDetailsOnGameAwakeAfterLostFocus(const LevelData& i_Data) {
  DetailsList& list = LevelList(i_Data);
  // The result is the closed value, not the lose value, although the event goes out under the
  // failed level key. This and the label let such cases be told apart from real losses.
  AddEndList(list, i_Data, Keys::k_Value_Game_Closed.Name);
  AddFpsPair(list, false);
  return list;
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogBannerShownSuccess(const std::string& i_Placement) {
  return AdList(AdKind::Banner, i_Placement, Keys::k_Value_Ads_Watched.Name, nullptr, ErrorOrder::None);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogBannerShownFailed(const std::string& i_Placement,
                                                                    const Analytics::AdError& i_Error) {
  // The error pointer and the order belong together: an error passed with ErrorOrder::None would
  // be left out of the list without notice.
  return AdList(AdKind::Banner, i_Placement, Keys::k_Value_Ads_Failed.Name, &i_Error, ErrorOrder::Banner);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogInterstitialAvailability(
    const std::string& i_Placement, Analytics::AdAvailability i_Result) {
  return AdList(AdKind::Interstitial, i_Placement, AvailabilityKey(i_Result), nullptr, ErrorOrder::None);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogInterstitialOpen(const std::string& i_Placement) {
  return AdList(AdKind::Interstitial, i_Placement, Keys::k_Value_Ads_Start.Name, nullptr, ErrorOrder::None);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogInterstitialShownSuccess(Analytics::AdShownResult i_Result,
                                                                           const std::string& i_Placement) {
  // ShownKey keeps a click apart from a plain view here, which the event's fourth category does
  // not.
  return AdList(AdKind::Interstitial, i_Placement, ShownKey(i_Result), nullptr, ErrorOrder::None);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogInterstitialShownFailed(const std::string& i_Placement,
                                                                          const Analytics::AdError& i_Error) {
  return AdList(AdKind::Interstitial, i_Placement, Keys::k_Value_Ads_Failed.Name, &i_Error,
                ErrorOrder::Video);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogRewardVideoAvailability(
    const std::string& i_Placement, Analytics::AdAvailability i_Result) {
  return AdList(AdKind::RewardVideo, i_Placement, AvailabilityKey(i_Result), nullptr, ErrorOrder::None);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogRewardVideoOpen(const std::string& i_Placement) {
  return AdList(AdKind::RewardVideo, i_Placement, Keys::k_Value_Ads_Start.Name, nullptr, ErrorOrder::None);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogRewardVideoShownSuccess(Analytics::AdShownResult i_Result,
                                                                          const std::string& i_Placement) {
  return AdList(AdKind::RewardVideo, i_Placement, ShownKey(i_Result), nullptr, ErrorOrder::None);
}

DetailsList& AnalyticsManagerBase::getDetailsOnLogRewardVideoShownFailed(const std::string& i_Placement,
                                                                         const Analytics::AdError& i_Error) {
  return AdList(AdKind::RewardVideo, i_Placement, Keys::k_Value_Ads_Failed.Name, &i_Error, ErrorOrder::Video);
}

DetailsList& AnalyticsManagerBase::getDetailsOnRateUs(const std::string& i_ShowReason,
                                                      const std::optional<std::string>& i_Result,
                                                      int i_Stars) {
  // Comparing an empty optional with text gives false, so a missing answer is neither Yes nor No
  // and falls through to the later type, as does any other text.
  const bool yes = i_Result == "Yes";
  const EventEntry& type =
      yes ? Keys::k_Value_RateUs_Type_Rate
          : (i_Result == "No" ? Keys::k_Value_RateUs_Type_Never : Keys::k_Value_RateUs_Type_Later);
  DetailsList& list = EventNameObjectPairListPooled::CreatePooled();
  Add(list, Keys::k_Type_RateUs_ShowReason, i_ShowReason);
  // Stars count only with a Yes. Yes with 5 stars gives the result 5 and the rate type, No with 5
  // gives 0 and never, and no answer gives 0 and later.
  Add(list, Keys::k_Type_RateUs_Result, yes ? std::to_string(i_Stars) : std::string("0"));
  Add(list, Keys::k_Type_RateUs_Type, Key(type));
  return list;
}

}  // namespace BrindleSDKSlim
