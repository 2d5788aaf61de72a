/*
 * Holds the handlers and the placement of a rewarded-video request and raises them as the video
 * moves on. ResetCallbacks fills a record from a hub and a caller's handlers; the On methods then
 * forward each step. The reward and the closing are separate events, so a handler that needs the
 * outcome at the end takes it from the bool of CloseEvent.
 */
#pragma once

#include <string>

#include "sdk/Ads/Events/AdEvent.h"
#include "sdk/Ads/Events/AdsTypes.h"
#include "sdk/Ads/Events/IAdNetworkError.h"

namespace BrindleSDKSlim {

using RewardVideoAvailability = AdEvent<const std::string&, eAdsAvailabilityResult>::Handler;
using RewardVideoOpen = AdEvent<const std::string&>::Handler;
using RewardVideoClose = AdEvent<const std::string&, bool>::Handler;
using RewardVideoSuccess = AdEvent<eVideoAdsSuccessResult, const std::string&>::Handler;
using RewardVideoFail = AdEvent<const std::string&, const IAdNetworkError&>::Handler;

// The events of one rewarded-video request (or the global rewarded-video hub).
class RewardVideoEvents {
 public:
  std::string PlacementId = AdsConstants::k_None;
  AdEvent<const std::string&, eAdsAvailabilityResult> AvailabilityEvent;
  AdEvent<const std::string&> OpenEvent;    // the show was requested
  AdEvent<const std::string&> OpenedEvent;  // the video is on screen
  // The bool says whether a reward was earned; the ironSource unit passes true only if a reward
  // notification came before.
  AdEvent<const std::string&, bool> CloseEvent;
  // The result precedes the placement here, unlike in the availability and failure events.
  AdEvent<eVideoAdsSuccessResult, const std::string&> SuccessEvent;
  AdEvent<const std::string&, const IAdNetworkError&> FailEvent;

  void OnAvailability(const std::string& i_Placement, eAdsAvailabilityResult i_Result) const {
    AvailabilityEvent.Raise(i_Placement, i_Result);
  }
  void OnOpen() const { OpenEvent.Raise(PlacementId); }
  void OnOpened() const { OpenedEvent.Raise(PlacementId); }
  void OnClosed(bool i_Success) const { CloseEvent.Raise(PlacementId, i_Success); }
  void OnSuccess(eVideoAdsSuccessResult i_Result) const { SuccessEvent.Raise(i_Result, PlacementId); }
  void OnFailed(const IAdNetworkError& i_Error) const { FailEvent.Raise(PlacementId, i_Error); }

  // Availability handlers are never copied.
  void InjectCallBacks(const RewardVideoEvents& i_Source, bool i_Append);
  void ResetCallbacks(const RewardVideoEvents& i_Hub, RewardVideoSuccess i_Success, RewardVideoOpen i_Opened,
                      RewardVideoClose i_Close, RewardVideoFail i_Fail, const std::string& i_Placement,
                      RewardVideoOpen i_Open);
};

}  // namespace BrindleSDKSlim
