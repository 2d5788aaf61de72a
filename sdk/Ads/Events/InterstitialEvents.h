/*
 * Holds the handlers and the placement of an interstitial request and raises them as the ad moves
 * on. ResetCallbacks prepares a record from a hub and a caller's handlers; the On methods then
 * pass each step to its event. Except for availability, they send the record's own PlacementId, so
 * handlers need not know which request they serve.
 */
#pragma once

#include <string>

#include "sdk/Ads/Events/AdEvent.h"
#include "sdk/Ads/Events/AdsTypes.h"
#include "sdk/Ads/Events/IAdNetworkError.h"

namespace BrindleSDKSlim {

using InterstitialAvailability = AdEvent<const std::string&, eAdsAvailabilityResult>::Handler;
using InterstitialOpen = AdEvent<const std::string&>::Handler;
using InterstitialClose = AdEvent<const std::string&>::Handler;
using InterstitialShown = AdEvent<eVideoAdsSuccessResult, const std::string&>::Handler;
using InterstitialShownFail = AdEvent<const std::string&, const IAdNetworkError&>::Handler;

// The events of one interstitial request (or the global interstitial hub).
class InterstitialEvents {
 public:
  // Read at the moment an event is raised, so a change here shows from the next event on.
  std::string PlacementId = AdsConstants::k_None;
  AdEvent<const std::string&, eAdsAvailabilityResult> AvailabilityEvent;
  AdEvent<const std::string&> OpenEvent;
  AdEvent<const std::string&> CloseEvent;
  // The result comes first and the placement second, the reverse of the availability and failure
  // events.
  AdEvent<eVideoAdsSuccessResult, const std::string&> ShownEvent;
  AdEvent<const std::string&, const IAdNetworkError&> ShownFailEvent;

  // Raised with the request's placement, not the record's.
  void OnAvailability(const std::string& i_Placement, eAdsAvailabilityResult i_Result) const {
    AvailabilityEvent.Raise(i_Placement, i_Result);
  }
  void OnOpened() const { OpenEvent.Raise(PlacementId); }
  void OnClosed() const { CloseEvent.Raise(PlacementId); }
  void OnShownSuccess(eVideoAdsSuccessResult i_Result) const { ShownEvent.Raise(i_Result, PlacementId); }
  void OnShownFailed(const IAdNetworkError& i_Error) const { ShownFailEvent.Raise(PlacementId, i_Error); }

  // Availability handlers are never copied.
  void InjectCallBacks(const InterstitialEvents& i_Source, bool i_Append);
  void ResetCallbacks(const InterstitialEvents& i_Hub, InterstitialShown i_Shown, InterstitialOpen i_Open,
                      InterstitialClose i_Close, InterstitialShownFail i_ShownFail,
                      const std::string& i_Placement);
};

}  // namespace BrindleSDKSlim
