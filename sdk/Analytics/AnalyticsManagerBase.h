/*
 * Takes game-loop, ad and rate-us events and passes them to service modules, leaving the content
 * of each event open to subclasses. The protected getDetailsOn methods supply an event's details,
 * and private templates take the module call as a callable, so one routine can serve several
 * module interfaces. The manager owns an initialization data object and a dynamic one, whose
 * concrete types come from virtual factories. Engine callbacks are overridden in the protected
 * part, with separate empty hooks that a subclass can fill in.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Analytics/AdEventArgs.h"
#include "sdk/Analytics/AdHubSubscriptions.h"
#include "sdk/Analytics/AnalyticsData.h"
#include "sdk/Analytics/DisabledEvents.h"
#include "sdk/Analytics/EventsSO.h"
#include "sdk/Analytics/GADataContainer.h"
#include "sdk/Analytics/ModuleInterfaces.h"
#include "sdk/Analytics/ModuleManager.h"
#include "sdk/Analytics/ModuleUtils.h"
#include "sdk/Analytics/PooledList.h"
#include "sdk/Analytics/kv.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/LevelData.h"
#include "sdk/Foundation/Singleton.h"

namespace BrindleSDKSlim {

// The analytics hub: turns game-loop, ad and rate-us events into analytics events (a catalogue
// key, a GameAnalytics path and named details) and hands each to every service module.
//
// The ad handlers (OnBannerShown … OnRewardVideoFailed) and OnRateUs are the entry points the
// ad event hubs and the rate-us popup are connected to.
class AnalyticsManagerBase : public Singleton<AnalyticsManagerBase> {
 public:
  // BuildAnalyticsModules overwrites this switch, the zero-based flag and the disabled keys from
  // the settings asset, so the defaults matter just for a manager set up another way.
  bool m_AnalyticsEnabled = true;
  bool m_IsCurrentLevelZeroBased = false;
  DisabledEvents m_GlobalDisabledEvents;
  // BuildAnalyticsModules does not touch the catalogue, so a manager it configures keeps the
  // default names unless other code replaces them.
  EventsSO m_EventConstants = EventsSO::WithDefaultNames();
  Engine::Ref<ModuleManager> m_ModuleManager;  // found among the descendants at wake when unset

  static constexpr float k_GameLaunchDelay = 2.f;

  int GetExecutionOrder() const override { return eExecutionOrderBase::AnalyticsManager; }

  int CurrentLevel() const;
  int HighScoreLevel() const;
  // Diagnostic: launch count, adjusted high-score level, attempts, videos, product and config.
  std::string m_GameLaunchDetails() const;
  // Not const although it returns a const reference, so it cannot be called through a const
  // manager as CurrentLevel can.
  const DynamicDataBase& DynamicData();

  // An absent action or label is distinct from an empty one. The pairs arrive as a view, so the
  // caller's array must stay alive for the whole call.
  void LogEvent(const std::string& i_EventCategory, std::optional<std::string> i_EventAction,
                std::optional<std::string> i_EventLabel, std::int64_t i_Value,
                std::span<const kv> i_FirebaseEventTypes);
  void LogLevelProgress(std::span<const kv> i_Params);
  void LogOpenFromNotification(const std::string& i_Name);
  // Virtual, unlike the other Log methods here, so a subclass can reroute it even for callers that
  // hold the base type.
  virtual void LogAppMetricaEvent(const std::string& i_EventName, std::span<const NamedValue> i_KeyPairs);
  void LogOpenUrlEvent();
  void LogEventCritical(const std::string&, const std::string&, std::int64_t) {}

  // Ad events, as the hubs report them.
  void OnBannerShown(const std::string& i_Placement);
  void OnBannerFailed(const std::string& i_Placement, const Analytics::AdError& i_Error);
  void OnInterstitialAvailability(const std::string& i_Placement, Analytics::AdAvailability i_Result);
  void OnInterstitialOpen(const std::string& i_Placement);
  // The result comes before the placement here and in OnRewardVideoShown, the reverse of the
  // availability handlers; keep this in mind when connecting a hub.
  void OnInterstitialShown(Analytics::AdShownResult i_Result, const std::string& i_Placement);
  void OnInterstitialFailed(const std::string& i_Placement, const Analytics::AdError& i_Error);
  void OnRewardVideoAvailability(const std::string& i_Placement, Analytics::AdAvailability i_Result);
  void OnRewardVideoOpen(const std::string& i_Placement);
  void OnRewardVideoShown(Analytics::AdShownResult i_Result, const std::string& i_Placement);
  void OnRewardVideoFailed(const std::string& i_Placement, const Analytics::AdError& i_Error);
  // The rate-us answer: "Yes", "No", anything else (or none) is later.
  void OnRateUs(const std::string& i_ShowReason, const std::optional<std::string>& i_Result, int i_Stars);

  void Update() override;

 protected:
  // A subclass may return a type derived from InitializationDataBase. Ownership passes to the
  // caller.
  virtual std::unique_ptr<InitializationDataBase> getNewInitializationData();
  virtual std::unique_ptr<DynamicDataBase> getNewDynamicData();
  // Empty by default, like the four hooks below, so an override has no base version it must
  // remember to call.
  virtual void updateDynamicDataImpl() {}
  virtual void onAwakeImpl() {}
  virtual void startImpl() {}
  virtual void onEnableImpl() {}
  virtual void onDisableImpl() {}

  // The details builders return a modifiable list by reference. An override can take the base
  // list, append its own details and return the same reference, but must never return a list that
  // is local to it.
  virtual DetailsList& getDetailsOnLogServiceStartEvent();
  virtual DetailsList& getDetailsOnApplicationPause(bool i_Paused);
  // The level builders from here to getDetailsOnLevelContinue share one signature, which lets
  // OnLevelEvent accept a pointer to whichever applies. Changing one signature breaks that match.
  virtual DetailsList& getDetailsOnLevelLoaded(const LevelData& i_Data);
  virtual DetailsList& getDetailsOnLevelStarted(const LevelData& i_Data);
  virtual DetailsList& getDetailsOnLevelCompleted(const LevelData& i_Data);
  virtual DetailsList& getDetailsOnLevelFailedNoContinue(const LevelData& i_Data);
  virtual DetailsList& getDetailsOnLevelContinue(const LevelData& i_Data);
  virtual DetailsList& getDetailsOnLogBannerShownSuccess(const std::string& i_Placement);
  virtual DetailsList& getDetailsOnLogBannerShownFailed(const std::string& i_Placement,
                                                        const Analytics::AdError& i_Error);
  virtual DetailsList& getDetailsOnLogInterstitialAvailability(const std::string& i_Placement,
                                                               Analytics::AdAvailability i_Result);
  virtual DetailsList& getDetailsOnLogInterstitialOpen(const std::string& i_Placement);
  // Success builders receive the shown result and failure builders the ad error, so an override
  // needs no test to tell the two cases apart.
  virtual DetailsList& getDetailsOnLogInterstitialShownSuccess(Analytics::AdShownResult i_Result,
                                                               const std::string& i_Placement);
  virtual DetailsList& getDetailsOnLogInterstitialShownFailed(const std::string& i_Placement,
                                                              const Analytics::AdError& i_Error);
  virtual DetailsList& getDetailsOnLogRewardVideoAvailability(const std::string& i_Placement,
                                                              Analytics::AdAvailability i_Result);
  virtual DetailsList& getDetailsOnLogRewardVideoOpen(const std::string& i_Placement);
  virtual DetailsList& getDetailsOnLogRewardVideoShownSuccess(Analytics::AdShownResult i_Result,
                                                              const std::string& i_Placement);
  virtual DetailsList& getDetailsOnLogRewardVideoShownFailed(const std::string& i_Placement,
                                                             const Analytics::AdError& i_Error);
  virtual DetailsList& getDetailsOnGameAwakeAfterLostFocus(const LevelData& i_Data);
  // i_Result may hold nothing, so an override has to check it before reading the answer.
  virtual DetailsList& getDetailsOnRateUs(const std::string& i_ShowReason,
                                          const std::optional<std::string>& i_Result, int i_Stars);

  // Overriding one of these engine callbacks in a subclass replaces the manager's own handling
  // unless the override calls the base version. Prefer the empty hooks above for extra work.
  void OnAwakeEvent() override;
  void OnStartEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;
  void OnApplicationPauseEvent(bool i_Paused) override;
  void OnApplicationQuitEvent() override;
  void OnDestroyEvent() override;

  void sendEvent(const std::string& i_EventName, GADataContainer* i_GAData, DetailsList* i_Details);

 private:
  enum class AdKind { Banner, Interstitial, RewardVideo };
  enum class ErrorOrder { None, Banner, Video };

  const InitializationDataBase& InitializationData();
  bool AnyDisabled(std::initializer_list<std::string_view> i_Keys) const;
  // Interface cannot be deduced and has to be named at the call, while the callable's type is
  // deduced, as in ForEachModule<IGameLoop>(callable).
  template <typename Interface, typename Call>
  void ForEachModule(Call&& i_Call);
  void SubscribeToEvents();
  void SendGameLaunch();
  // Serves several level events through two member pointers: one picks the details builder, the
  // other the IGameLoop method. A call through i_BuildDetails is still virtual, so passing
  // &AnalyticsManagerBase::getDetailsOnLevelStarted reaches a subclass's override.
  void OnLevelEvent(std::string_view i_Key, LevelData& i_Data,
                    DetailsList& (AnalyticsManagerBase::*i_BuildDetails)(const LevelData&),
                    void (IGameLoop::*i_Call)(const GameLoopEventsData&, const DynamicDataBase&));
  void OnGameAwakeAfterGameClosed(LevelData& i_Data);
  // Takes the details as a callable and not as a finished list, so the body decides whether and
  // when they are built. Interface must be named by the caller.
  template <typename Interface, typename Build, typename Call>
  void SendAdEvent(std::string_view i_EventKey, AdKind i_Kind, const std::string& i_Placement,
                   Category i_Category4, Category i_Category5, Build&& i_BuildDetails, Call&& i_TypedCall);
  DetailsList& LevelList(const LevelData& i_Data);
  void AddEndList(DetailsList& io_List, const LevelData& i_Data, std::string_view i_ResultKey);
  void AddFpsPair(DetailsList& io_List, bool i_LevelPair);
  // The error is a pointer so that events without one can pass null.
  DetailsList& AdList(AdKind i_Kind, const std::string& i_Placement, std::string_view i_ResultKey,
                      const Analytics::AdError* i_Error, ErrorOrder i_Order);
  std::string_view ConnectionKey() const;
  std::string LevelNumberText(const LevelData& i_Data) const;

  // Both data pointers start out null. A factory called from this class's constructor would reach
  // the base version and not a subclass's override, so creation has to wait until the object is
  // complete.
  std::unique_ptr<InitializationDataBase> _initializationData;
  std::unique_ptr<DynamicDataBase> _dynamicData;
  // Members are destroyed in reverse order, so the subscriptions go before the data objects
  // declared above them. Keep them last.
  Engine::SubscriptionSet m_Subscriptions;
  AdHubSubscriptions m_AdHubs;
};

}  // namespace BrindleSDKSlim
