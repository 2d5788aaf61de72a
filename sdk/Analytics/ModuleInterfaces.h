/*
 * Lets a module receive level, pause and ad events as typed calls next to the generic event path.
 * A module takes part by also deriving from the interfaces it wants; since the methods are pure
 * virtual, it must then define all calls of each one, with an empty body where it has no use for a
 * call. Banners have just success and failure, while interstitials and reward videos also report
 * availability and opening.
 */
#pragma once

#include <string>

#include "sdk/Analytics/AdEventArgs.h"
#include "sdk/Analytics/AnalyticsData.h"
#include "sdk/Analytics/GameLoopEventsData.h"

namespace BrindleSDKSlim {

// Typed calls a module may take, made by the analytics manager after the matching event is sent
// (IAppLoop before it).
class IGameLoop {
 public:
  virtual ~IGameLoop() = default;
  // Both arguments come by reference, so a module that needs the data after the call must keep its
  // own copy.
  virtual void OnLevelLoaded(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnLevelStarted(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnLevelCompleted(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnLevelFailed(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnLevelContinued(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) = 0;
};

class IAppLoop {
 public:
  virtual ~IAppLoop() = default;
  // True means the app pauses, false that it comes back; Module_Facebook acts on false only, to
  // activate the app again.
  virtual void OnAppPause(bool i_PauseStatus, const DynamicDataBase& i_Dynamic) = 0;
};

namespace Analytics {

class IBanner {
 public:
  virtual ~IBanner() = default;
  virtual void OnBannerShownSuccess(const std::string& i_Placement, const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnBannerShownFailed(const std::string& i_Placement, const AdError& i_AdNetworkError,
                                   const DynamicDataBase& i_Dynamic) = 0;
};

class IInterstitial {
 public:
  virtual ~IInterstitial() = default;
  virtual void OnInterstitialAvailability(const std::string& i_Placement, AdAvailability i_AvailabilityResult,
                                          const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnInterstitialOpen(const std::string& i_Placement, const DynamicDataBase& i_Dynamic) = 0;
  // The result comes before the placement here, the reverse of the availability call.
  virtual void OnInterstitialShownSuccess(AdShownResult i_Result, const std::string& i_Placement,
                                          const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnInterstitialShownFail(const std::string& i_Placement, const AdError& i_AdNetworkError,
                                       const DynamicDataBase& i_Dynamic) = 0;
};

class IRewardVideo {
 public:
  virtual ~IRewardVideo() = default;
  virtual void OnRewardVideoAvailability(const std::string& i_Placement, AdAvailability i_AvailabilityResult,
                                         const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnRewardVideoOpen(const std::string& i_Placement, const DynamicDataBase& i_Dynamic) = 0;
  virtual void OnRewardVideoShownSuccess(AdShownResult i_Result, const std::string& i_Placement,
                                         const DynamicDataBase& i_Dynamic) = 0;
  // A failed show carries an AdError in place of the AdShownResult.
  virtual void OnRewardVideoShownFail(const std::string& i_Placement, const AdError& i_AdNetworkError,
                                      const DynamicDataBase& i_Dynamic) = 0;
};

}  // namespace Analytics
}  // namespace BrindleSDKSlim
