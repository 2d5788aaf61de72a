/*
 * Loads an interstitial record with handlers: the hub's go in first, then the caller's own, and
 * the placement is set last.
 */
#include "sdk/Ads/Events/InterstitialEvents.h"

#include <utility>

namespace BrindleSDKSlim {

void InterstitialEvents::InjectCallBacks(const InterstitialEvents& i_Source, bool i_Append) {
  InjectInto(OpenEvent, i_Source.OpenEvent, i_Append);
  InjectInto(CloseEvent, i_Source.CloseEvent, i_Append);
  InjectInto(ShownEvent, i_Source.ShownEvent, i_Append);
  InjectInto(ShownFailEvent, i_Source.ShownFailEvent, i_Append);
}

void InterstitialEvents::ResetCallbacks(const InterstitialEvents& i_Hub, InterstitialShown i_Shown,
                                        InterstitialOpen i_Open, InterstitialClose i_Close,
                                        InterstitialShownFail i_ShownFail, const std::string& i_Placement) {
  InjectCallBacks(i_Hub, false);
  // The handlers were taken by value, so each can be moved on instead of copied.
  AddIfSet(ShownEvent, std::move(i_Shown));
  AddIfSet(OpenEvent, std::move(i_Open));
  AddIfSet(CloseEvent, std::move(i_Close));
  AddIfSet(ShownFailEvent, std::move(i_ShownFail));
  // k_None leaves PlacementId as it was, so a record reset without a placement keeps its earlier
  // id.
  if (i_Placement != AdsConstants::k_None) PlacementId = i_Placement;
}

}  // namespace BrindleSDKSlim
