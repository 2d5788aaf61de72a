/*
 * Loads a rewarded-video record with handlers, the hub's before the caller's own, and sets its
 * placement.
 */
#include "sdk/Ads/Events/RewardVideoEvents.h"

#include <utility>

namespace BrindleSDKSlim {

void RewardVideoEvents::InjectCallBacks(const RewardVideoEvents& i_Source, bool i_Append) {
  InjectInto(SuccessEvent, i_Source.SuccessEvent, i_Append);
  InjectInto(OpenEvent, i_Source.OpenEvent, i_Append);
  InjectInto(OpenedEvent, i_Source.OpenedEvent, i_Append);
  InjectInto(CloseEvent, i_Source.CloseEvent, i_Append);
  InjectInto(FailEvent, i_Source.FailEvent, i_Append);
}

// i_Opened and i_Open share one type but feed different events: the third argument goes to
// OpenedEvent and the last to OpenEvent, so swapping them still compiles.
void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_Hub, RewardVideoSuccess i_Success,
                                       RewardVideoOpen i_Opened, RewardVideoClose i_Close, RewardVideoFail i_Fail,
                                       const std::string& i_Placement, RewardVideoOpen i_Open) {
  InjectCallBacks(i_Hub, false);
  AddIfSet(SuccessEvent, std::move(i_Success));
  AddIfSet(OpenedEvent, std::move(i_Opened));
  AddIfSet(CloseEvent, std::move(i_Close));
  AddIfSet(FailEvent, std::move(i_Fail));
  AddIfSet(OpenEvent, std::move(i_Open));
  // With k_None the record keeps the id it already has.
  if (i_Placement != AdsConstants::k_None) PlacementId = i_Placement;
}

}  // namespace BrindleSDKSlim
