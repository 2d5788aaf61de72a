#pragma once

#include <string>

#include "sdk/Ads/Events/AdEvent.h"
#include "sdk/Ads/Events/AdsTypes.h"
#include "sdk/Ads/Events/IAdNetworkError.h"

namespace BrindleSDKSlim {

using BannerShown = AdEvent<const std::string&>::Handler;
using BannerHidden = AdEvent<const std::string&>::Handler;
using BannerDestroyed = AdEvent<const std::string&>::Handler;
using BannerFailed = AdEvent<const std::string&, const IAdNetworkError&>::Handler;

// The events of one banner request (or the global banner hub).
class BannerEvents {
 public:
  std::string PlacementId = AdsConstants::k_None;
  AdEvent<const std::string&> DestroyedEvent;
  AdEvent<const std::string&> ShownEvent;
  AdEvent<const std::string&> HiddenEvent;
  AdEvent<const std::string&, const IAdNetworkError&> FailedEvent;

  void OnShown() const { ShownEvent.Raise(PlacementId); }
  void OnHidden() const { HiddenEvent.Raise(PlacementId); }
  void OnDestroyed() const { DestroyedEvent.Raise(PlacementId); }
  void OnFailed(const IAdNetworkError& i_Error) const { FailedEvent.Raise(PlacementId, i_Error); }

  // With append, adds the source's handlers after this record's; without, replaces them.
  void InjectCallBacks(const BannerEvents& i_Source, bool i_Append);
  // The hub's handlers, then the given callbacks; a placement other than "None" replaces ours.
  void ResetCallbacks(const BannerEvents& i_Hub, BannerShown i_Shown, BannerHidden i_Hidden,
                      BannerFailed i_Failed, BannerDestroyed i_Destroyed, const std::string& i_Placement);
};

}  // namespace BrindleSDKSlim
