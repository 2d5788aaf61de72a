/*
 * Checks how the ad event records pass handlers on and how error records read their codes. Each
 * test arms a record, raises its events by hand and looks at which handlers ran, with no ads
 * manager or mediation involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/Ads/Events/BannerEvents.h"
#include "sdk/Ads/Events/IAdNetworkError.h"
#include "sdk/Ads/Events/InterstitialEvents.h"
#include "sdk/Ads/Events/RewardVideoEvents.h"

namespace BrindleSDKSlim {
namespace {

TEST(AdEventHubsTest, ARequestHearsTheHubAsItWasWhenArmedAndOnlyItsOwnCallbacks) {
  InterstitialEvents hub;
  InterstitialEvents request;
  std::vector<std::string> heard;
  // Added before the request is armed, so it is copied into the request and runs ahead of the
  // request's own callback.
  hub.CloseEvent.Add([&](const std::string& i_Placement) { heard.push_back("hub " + i_Placement); });
  request.ResetCallbacks(hub, {}, {}, [&](const std::string& i_Placement) { heard.push_back("first " + i_Placement); },
                         {}, "on_win");
  // The request holds a copy of the hub's handlers from the moment of arming, so this one stays
  // silent until the next ResetCallbacks.
  hub.CloseEvent.Add([&](const std::string& i_Placement) { heard.push_back("late " + i_Placement); });
  request.OnClosed();
  EXPECT_EQ(heard, (std::vector<std::string>{"hub on_win", "first on_win"}));

  heard.clear();
  // "None" keeps the previous request's placement; the previous callbacks are gone.
  request.ResetCallbacks(hub, {}, {}, {}, {}, "None");
  request.OnClosed();
  EXPECT_EQ(heard, (std::vector<std::string>{"hub on_win", "late on_win"}));
}

TEST(AdEventHubsTest, AvailabilityIsNeverCopiedAndSimulationRecordsAppendTheHub) {
  RewardVideoEvents hub;
  int availability = 0;
  int closes = 0;
  hub.AvailabilityEvent.Add([&](const std::string&, eAdsAvailabilityResult) { ++availability; });
  hub.CloseEvent.Add([&](const std::string&, bool) { ++closes; });
  RewardVideoEvents fresh;
  fresh.CloseEvent.Add([&](const std::string&, bool) { closes += 10; });
  // Injecting keeps the handler already on the record: the close below runs its 10 and the hub's
  // 1, which makes 11. The hub's availability handler is left out, so that counter stays 0.
  fresh.InjectCallBacks(hub, true);
  fresh.OnAvailability("x", eAdsAvailabilityResult::Success);
  fresh.OnClosed(true);
  EXPECT_EQ(availability, 0);
  EXPECT_EQ(closes, 11);
  EXPECT_EQ(fresh.PlacementId, "None");
}

TEST(AdEventHubsTest, AHandlerAddedTwiceRunsTwiceAndRemovalTakesOneOut) {
  BannerEvents record;
  int shown = 0;
  auto handler = [&](const std::string&) { ++shown; };
  // Add returns an id for this one registration, which is how Remove can tell it from the
  // identical second one.
  const auto first = record.ShownEvent.Add(handler);
  record.ShownEvent.Add(handler);
  record.OnShown();
  record.ShownEvent.Remove(first);
  record.OnShown();
  // Two runs from the first show and one after the removal.
  EXPECT_EQ(shown, 3);
}

TEST(AdEventHubsTest, ErrorRecordsParseTheirCodeAndPrintCodeAndDescription) {
  // A code text that isn't a number reads as 0 instead of throwing.
  EXPECT_EQ(IAdNetworkError("abc", "x").getCode(), 0);
  EXPECT_EQ(IAdNetworkError("-42", "x").getErrorCode(), -42);
  EXPECT_EQ(IAdNetworkError(100, "x").ToString(), "100 : x");
  EXPECT_EQ(IAdNetworkError(1, "").getDescription(), "");
}

}  // namespace
}  // namespace BrindleSDKSlim
