/*
 * Builds the handler lists of a banner record from another record and from single callbacks.
 */
#include "sdk/Ads/Events/BannerEvents.h"

#include <utility>

namespace BrindleSDKSlim {

void BannerEvents::InjectCallBacks(const BannerEvents& i_Source, bool i_Append) {
  InjectInto(ShownEvent, i_Source.ShownEvent, i_Append);
  InjectInto(HiddenEvent, i_Source.HiddenEvent, i_Append);
  InjectInto(FailedEvent, i_Source.FailedEvent, i_Append);
  InjectInto(DestroyedEvent, i_Source.DestroyedEvent, i_Append);
}

void BannerEvents::ResetCallbacks(const BannerEvents& i_Hub, BannerShown i_Shown, BannerHidden i_Hidden,
                                  BannerFailed i_Failed, BannerDestroyed i_Destroyed,
                                  const std::string& i_Placement) {
  // Replacing comes first, so a reused record drops its earlier callbacks and the hub's handlers
  // run before the new ones. It is a copy: handlers added to the hub later do not reach this
  // record.
  InjectCallBacks(i_Hub, false);
  AddIfSet(ShownEvent, std::move(i_Shown));
  AddIfSet(HiddenEvent, std::move(i_Hidden));
  AddIfSet(FailedEvent, std::move(i_Failed));
  AddIfSet(DestroyedEvent, std::move(i_Destroyed));
  // "None" keeps the placement of the earlier request.
  if (i_Placement != AdsConstants::k_None) PlacementId = i_Placement;
}

}  // namespace BrindleSDKSlim
