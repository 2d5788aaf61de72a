#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ads/AdsScene.h"

namespace BrindleSDKSlim {
namespace {

using Testing::AdsScene;
using Testing::AdsSceneOptions;

// The defaults let a case name only the switch it changes. The session start interstitial is off
// by default, so it doesn't add to the shows a test counts.
struct Switches {
  bool ads = true;
  bool banner = true;
  bool interstitial = true;
  bool rewarded = true;
  bool sessionStart = false;
};

AdsSceneOptions With(Switches i_Switches) {
  AdsSceneOptions options;
  // The scene calls this while it is being built, after With has returned, so the switches are
  // captured by copy.
  options.remote = [i_Switches](FirebaseRemoteConfigBase& io_Remote) {
    io_Remote.IsAdsEnabled.SetToDefaultValue(i_Switches.ads, false);
    io_Remote.IsBannerEnabled.SetToDefaultValue(i_Switches.banner, false);
    io_Remote.IsInterstitialEnabled.SetToDefaultValue(i_Switches.interstitial, false);
    io_Remote.IsRewardVideosEnabled.SetToDefaultValue(i_Switches.rewarded, false);
    io_Remote.InterstitalSessionStartEnabled.SetToDefaultValue(i_Switches.sessionStart, false);
    // RemoteSwitchTest completes just one level and expects an interstitial from it.
    io_Remote.InterstitialLevelCompleteCounter.SetToDefaultValue(1, false);
  };
  return options;
}

// One set of switches with what must follow from it; name becomes the suffix of the test's name.
struct SwitchCase {
  const char* name;
  Switches switches;
  bool banner;
  bool interstitial;
  eRewardVideoCallResult rewarded;
};

class RemoteSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RemoteSwitchTest, EachSwitchTurnsItsAdKindOff) {
  const SwitchCase& c = GetParam();
  AdsScene scene(With(c.switches));
  StorageManagerBase::Instance().SetCurrentLevel(1);
  // By now each unit has had time to start, so a missing ad is due to its switch and not to
  // timing.
  scene.RunUntilUnitsStarted();
  scene.CompleteLevelAndLoadNext();
  scene.RunSeconds(1.0);
  EXPECT_EQ(scene.Count({"\"call\":\"ShowBanner\""}) > 0, c.banner);
  EXPECT_EQ(scene.Ads().IsBannerVisible(), c.banner);
  EXPECT_EQ(scene.Count({"\"call\":\"ShowInterstitial\""}) > 0, c.interstitial);
  EXPECT_EQ(scene.Ads().ShowRewardVideo({}, {}, "x"), c.rewarded);
}

// Turning ads off as a whole keeps the mediation from getting ready, so the rewarded request
// answers AdsMediationNotInitialized even after 17 s. The rewarded switch alone gives its own
// result and leaves the other kinds running. GoogleTest needs the names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, RemoteSwitchTest,
    ::testing::Values(
        SwitchCase{"allOn", {}, true, true, eRewardVideoCallResult::Success},
        SwitchCase{"adsOff", {.ads = false}, false, false, eRewardVideoCallResult::AdsMediationNotInitialized},
        SwitchCase{"bannerOff", {.banner = false}, false, true, eRewardVideoCallResult::Success},
        SwitchCase{"interstitialOff", {.interstitial = false}, true, false, eRewardVideoCallResult::Success},
        SwitchCase{"rewardedOff", {.rewarded = false}, true, true,
                   eRewardVideoCallResult::RewardVideoIsDisabledByRemoteSettings}),
    [](const ::testing::TestParamInfo<SwitchCase>& i_Info) { return std::string(i_Info.param.name); });

// Records the availability reports of both full-screen ad kinds in the order they arrive. The hubs
// are static and the handlers capture this, so the destructor has to take them off again.
class AvailabilityProbe {
 public:
  AvailabilityProbe() {
    m_Interstitial = AdsManagerBase::InterstitialEventsGlobal.AvailabilityEvent.Add(
        [this](const std::string& i_Placement, eAdsAvailabilityResult i_Result) {
          heard.push_back("interstitial " + i_Placement + (i_Result == eAdsAvailabilityResult::Success ? " yes" : " no"));
        });
    m_Rewarded = AdsManagerBase::RewardVideoEventsGlobal.AvailabilityEvent.Add(
        [this](const std::string& i_Placement, eAdsAvailabilityResult i_Result) {
          heard.push_back("rewarded " + i_Placement + (i_Result == eAdsAvailabilityResult::Success ? " yes" : " no"));
        });
  }
  ~AvailabilityProbe() {
    AdsManagerBase::InterstitialEventsGlobal.AvailabilityEvent.Remove(m_Interstitial);
    AdsManagerBase::RewardVideoEventsGlobal.AvailabilityEvent.Remove(m_Rewarded);
  }
  std::vector<std::string> heard;

 private:
  std::uint64_t m_Interstitial = 0;
  std::uint64_t m_Rewarded = 0;
};

TEST(AdsManagerTest, RequestsBeforeReadyAndWithNothingLoadedAnswerWithoutShowing) {
  // Declared before the scene, so it listens from the scene's wake until after its end.
  AvailabilityProbe probe;
  AdsScene scene(With({}));
  // No frame has run yet, so the mediation can't be ready. This request also leaves no
  // availability report, as the final comparison shows.
  EXPECT_EQ(scene.Ads().ShowRewardVideo({}, {}, "early"), eRewardVideoCallResult::AdsMediationNotInitialized);
  scene.RunSeconds(2.0);  // ready, the rewarded unit has not started
  EXPECT_EQ(scene.Ads().ShowRewardVideo({}, {}, "LevelCompleted_ClaimRV"),
            eRewardVideoCallResult::RewardVideoIsNotAvailable);
  EXPECT_EQ(scene.Count({"\"call\":\"LoadRewardedAd\""}), 0u);  // no load asked for
  // Unlike the rewarded request, an interstitial request with nothing loaded starts a load.
  scene.Ads().ShowInterstitial("on_win");
  EXPECT_EQ(scene.Count({"\"call\":\"LoadInterstitial\""}), 1u);  // one is
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"rewarded LevelCompleted_ClaimRV no", "interstitial on_win no"}));
}

TEST(AdsManagerTest, TheSessionStartInterstitialComesWithTheFirstLoadOnlyAndCloses) {
  // The banner is switched off to leave the interstitial as the only ad shown here.
  AdsScene scene(With({.banner = false, .sessionStart = true}));
  scene.RunUntilUnitsStarted();
  EXPECT_EQ(scene.LogLines({"\"call\":\"ShowInterstitial\""}).size(), 1u);
  EXPECT_EQ(scene.Count({"\"placement\":\"on_launch\""}), 1u);
  // Shown before the interstitial unit started, it still closes, and the game is free again.
  EXPECT_FALSE(scene.Ads().IsFullScreenAdOnScreen());
  // The first load fed the launch show and the second replaced the ad it used up.
  EXPECT_EQ(scene.Count({"\"notification\":\"InterstitialLoaded\""}), 2u);  // reloaded after the show
  // A further request to load must not bring a second launch show.
  scene.Ads().LoadInterstitial();
  scene.RunSeconds(1.0);
  EXPECT_EQ(scene.LogLines({"\"call\":\"ShowInterstitial\""}).size(), 1u);
}

TEST(AdsManagerTest, RewardedAvailabilityIsPolledEveryTwoSecondsAndReportedOnChangesOnly) {
  AdsScene scene(With({.banner = false}));
  std::vector<bool> changes;
  const auto id = AdsManagerBase::OnRewardVideoAvailabilityChange.Add([&](bool i_Now) { changes.push_back(i_Now); });
  // The mediation is ready at 1.5 s and the rewarded unit starts 14 s later, at 15.5 s; its load
  // takes 0.5 s.
  scene.RunSeconds(15.5);  // the rewarded unit starts and loads at 16 s
  EXPECT_TRUE(changes.empty());
  scene.RunSeconds(2.5);  // the next poll
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  // The ad starts at 18 s and uses up the loaded one. The 3 s run next are longer than the polling
  // interval, so at least one poll sees that none is available.
  scene.Ads().ShowRewardVideo({}, {}, "x");
  scene.RunSeconds(1.0);
  scene.RunSeconds(2.0);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  // The ad lasts 3 s and a load 0.5 s, so a new one is there long before this run ends at 27 s,
  // and a poll reports it once.
  scene.RunSeconds(6.0);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
  // The event is static and would otherwise keep a handler that refers to the local vector.
  AdsManagerBase::OnRewardVideoAvailabilityChange.Remove(id);
}

TEST(AdsManagerTest, TheBannerIsShownAtTheBottomOnceReadyAndDestroyingItHidesIt) {
  AdsScene scene(With({}));
  int shown = 0;
  int hidden = 0;
  const auto s = AdsManagerBase::OnBannerShown.Add([&] { ++shown; });
  const auto h = AdsManagerBase::OnBannerHidden.Add([&] { ++hidden; });
  scene.RunSeconds(7.0);  // ready at 1.5, banner at 2.5, loaded 0.5 s later
  EXPECT_EQ(scene.Count({"\"call\":\"CreateBanner\"", "bottom_centre"}), 1u);
  EXPECT_EQ(scene.Count({"\"call\":\"SetBannerPlacement\"", "\"placement\":\"main\""}), 1u);
  // ASSERT ends the test here, because the next line dereferences the banner.
  ASSERT_TRUE(scene.Client().VisibleBanner());
  EXPECT_EQ(scene.Client().VisibleBanner()->backgroundColor, "#FFFFFF");
  scene.Ads().DestroyBanner();
  EXPECT_FALSE(scene.Ads().IsBannerVisible());
  // The destroyed banner can't be shown again, so this creates a second one. That gives two
  // creations and two shown reports, against the single hidden report from DestroyBanner.
  scene.Ads().ShowBanner("main");
  EXPECT_EQ(scene.Count({"\"call\":\"CreateBanner\""}), 2u);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 1);
  AdsManagerBase::OnBannerShown.Remove(s);
  AdsManagerBase::OnBannerHidden.Remove(h);
}

TEST(AdsManagerTest, ADestroyedManagerLeavesNoHandlerOnTheHubs) {
  // Other handlers may already sit on the static hub, so the test compares with this count and not
  // with zero.
  const std::size_t before = AdsManagerBase::BannerEventsGlobal.ShownEvent.Count();
  {
    // The inner block destroys the scene, and the manager with it, before the count is taken
    // again.
    AdsScene scene(With({}));
    EXPECT_GT(AdsManagerBase::BannerEventsGlobal.ShownEvent.Count(), before);
  }
  EXPECT_EQ(AdsManagerBase::BannerEventsGlobal.ShownEvent.Count(), before);
  AdsManagerBase::BannerEventsGlobal.OnShown();  // would reach a dead manager
}

}  // namespace
}  // namespace BrindleSDKSlim
