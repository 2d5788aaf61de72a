#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/CrossPromo/CrossPromoVid.h"
#include "sdk/Ads/IronSource/IronSourceMediation.h"
#include "sdk/Ads/Simulated/AdsDebugButtons.h"
#include "sdk/Ads/Simulated/AdsInterstitialPreview.h"
#include "sdk/Ads/Simulated/AdsScreensDummy.h"
#include "sdk/Ads/View/AdsDebugTemplates.h"
#include "sdk/Ads/View/AdsInterstitialPreviewTemplate.h"
#include "sdk/Ads/View/CrossPromoTemplate.h"
#include "sdk/Ads/View/StandInAdsScreen.h"
#include "sdk/Config/GameConfigBase.h"
#include "tests/ads/AdsScene.h"

namespace BrindleSDKSlim {
namespace {

using Testing::AdsScene;
using Testing::AdsSceneOptions;

// Starting options shared by the tests below. The callback defaults both the interstitial switch
// and the test suite switch to on; the debug panel tests depend on the second one.
AdsSceneOptions Interstitials() {
  AdsSceneOptions options;
  options.remote = [](FirebaseRemoteConfigBase& io_Remote) {
    io_Remote.IsInterstitialEnabled.SetToDefaultValue(true, false);
    io_Remote.IsTestSuiteEnabled.SetToDefaultValue(true, false);
  };
  return options;
}

TEST(AdsInterstitialPreviewTest, CountsDownThreeTwoOneThenAsksForTheAdAndClosesAStepLater) {
  AdsScene scene(Interstitials());
  AdsInterstitialPreview& preview = BuildAdsInterstitialPreview(scene.World().Scene());
  std::vector<std::string> seen;
  bool shown = false;
  bool closed = false;
  preview.Show([&] { shown = true; }, [&] { closed = true; });
  // Each pass reads the text first and then lets half a second go by, so the samples fall at 0,
  // 0.5, 1.0 and 1.5 seconds. The ad is asked for by the time "0" is read at 1.5, and the close
  // has followed by 2.0.
  for (int step = 0; step < 4; ++step) {
    seen.push_back(preview.CountText->GetText());
    EXPECT_EQ(shown, step == 3) << step;
    scene.RunSeconds(0.5);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_TRUE(closed);
  EXPECT_FALSE(preview.Root->ActiveSelf());

  // With the preview disabled, Show has to run both callbacks before it returns: no scene time
  // passes between the call and the check.
  preview.IsEnabled = false;
  shown = closed = false;
  // The close callback yields true only if the ad callback has already run, so a reversed order
  // fails the check below.
  preview.Show([&] { shown = true; }, [&] { closed = !shown ? false : true; });
  EXPECT_TRUE(shown && closed);  // at once, ad first
}

TEST(AdsInterstitialPreviewTest, TheManagerShowsTheAdWhenTheCountReachesIt) {
  AdsSceneOptions options = Interstitials();
  options.preview = true;
  AdsScene scene(options);
  scene.Ads().AdsInterstitialPreview = &BuildAdsInterstitialPreview(scene.World().Scene());
  scene.RunUntilUnitsStarted();
  // The full-screen state is taken as soon as the interstitial is requested, while the count is
  // still running and the ad client has not been asked yet.
  scene.Ads().ShowInterstitial("on_win");
  EXPECT_TRUE(scene.Ads().IsFullScreenAdOnScreen());
  // The count reaches zero at 1.5 seconds. 1.4 is just short of that, and the further 0.2 makes
  // 1.6, just past it, so the client call must fall between the two checks.
  scene.RunSeconds(1.4);
  EXPECT_EQ(scene.Count({"\"call\":\"ShowInterstitial\""}), 0u);
  scene.RunSeconds(0.2);
  EXPECT_EQ(scene.Count({"\"call\":\"ShowInterstitial\""}), 1u);
  scene.RunSeconds(4.0);
  EXPECT_FALSE(scene.Ads().IsFullScreenAdOnScreen());
}

TEST(StandInAdsScreenTest, TheWindowsCloseButtonEndsTheAdEarly) {
  AdsScene scene(Interstitials());
  StandInAdsScreen& screen = StandInAdsScreen::Build(scene.World().Scene(), scene.ClientPointer());
  scene.RunUntilUnitsStarted();
  int closes = 0;
  // The empty braces leave the middle callbacks unset; the last one counts closes, so a close
  // reported twice within the wait would fail as surely as a missing one.
  scene.Ads().ShowInterstitial("on_win", {}, {}, [&](const std::string&) { ++closes; });
  scene.RunSeconds(0.5);
  Engine::GameObject* ad = screen.GetGameObject().FindDescendant("Full Screen Ad");
  ASSERT_TRUE(ad->ActiveSelf());
  // The window's title text has to contain the placement name that was passed to ShowInterstitial.
  EXPECT_NE(ad->FindDescendant("Title")->FindDescendant("Text")->GetComponent<Engine::Text>()->GetText().find(
                "on_win"),
            std::string::npos);
  ad->FindDescendant("Close Button")->GetComponent<Engine::Button>()->onClick.Raise();
  scene.RunSeconds(0.2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ad->ActiveSelf());
}

class DebugPanelTest : public ::testing::Test {
 protected:
  // The wait comes before the tap, so i_After is the gap between the previous tap and this one.
  void Tap(double i_After) {
    scene.RunSeconds(i_After);
    panel->TryOpenTestSuiteClicked();
  }
  AdsScene scene{Interstitials()};
  // Built into the scene declared above it. Members are initialised in declaration order, so these
  // two must not be swapped.
  AdsDebugButtons* panel = &BuildAdsDebugButtons(scene.World().Scene());
};

TEST_F(DebugPanelTest, SixQuickTapsOpenItAndAPauseStartsTheSeriesAgain) {
  // Five taps are one short of the six that open the panel.
  for (int i = 0; i < 5; ++i) Tap(1.0);
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  Tap(2.5);  // too late: this tap starts a new series
  // The late tap counts as the first of the new series, so these four bring it to five and the
  // next one, the sixth, opens the panel. Gaps of 1.9 seconds keep a series alive and 2.5 ends it.
  for (int i = 0; i < 4; ++i) Tap(1.9);
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  Tap(1.9);
  EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
  panel->Close();
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(DebugPanelTest, NothingOpensItWhileTheRemoteSwitchIsOff) {
  scene.Remote().IsTestSuiteEnabled.SetValue(false);
  // Twelve quick taps would complete two series of six if the switch were on.
  for (int i = 0; i < 12; ++i) Tap(0.2);
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST(SimulatedAdsTest, AReleaseBuildNeverSimulatesWhateverTheFlag) {
  AdsScene scene(Interstitials());
  // The flag is set directly, and the scene was not asked for a development build, so the getter
  // has to answer false despite the flag.
  AdsMediation::Instance().m_UseDummyAdsOnDevice = true;
  EXPECT_FALSE(AdsMediation::Instance().UseDummyAdsOnDevice());
}

TEST(SimulatedAdsTest, ADevelopmentBuildPlaysTheWholeRewardedFlowOnTheMockScreen) {
  AdsSceneOptions options = Interstitials();
  options.developmentBuild = true;
  AdsScene scene(options);
  // Goes on the shared config, and is set back to false once the flow has been checked.
  GameConfigBase::Current().Debug.m_DebugMode = true;
  AdsScreensDummy& dummy = BuildAdsScreensDummy(scene.World().Scene());
  AdsMediation::Instance().SetForceUseDummyAdsOnDevice(true);  // switched on at run time
  scene.RunSeconds(2.0);  // ready; nothing is loaded, simulated ads need nothing
  std::vector<std::string> heard;
  ASSERT_EQ(
      scene.Ads().ShowRewardVideo([&] { heard.push_back("paid"); }, [&] { heard.push_back("unpaid"); }, "x"),
      eRewardVideoCallResult::Success);
  ASSERT_TRUE(dummy.RewardVideoScreen->ActiveSelf());
  EXPECT_EQ(scene.Count({"ShowRewardedAd"}), 0u);  // the client is never asked
  // Closing the mock screen counts as a watched video: the paid callback runs and the unpaid one
  // stays silent.
  dummy.RewardVideoScreenCloseButton->onClick.Raise();
  scene.RunSeconds(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"paid"}));
  EXPECT_FALSE(dummy.RewardVideoScreen->ActiveSelf());
  GameConfigBase::Current().Debug.m_DebugMode = false;
  scene.World().Scene().Destroy(&dummy.GetGameObject());
  scene.RunSeconds(0.1);
  EXPECT_FALSE(AdsMediation::Instance().m_UseDummyAdsOnDevice);  // put back as it was at wake
}

TEST(IronSourceAdapterTest, NeverCompletesInitAndItsSimulationsReachTheHubs) {
  AdsScene scene(Interstitials());
  Engine::GameObject* object = scene.World().Scene().CreateGameObject("IronSource");
  // The interstitial and rewarded components sit on child objects that exist before the adapter is
  // added to the parent. The test reaches them later through the adapter's own accessors.
  scene.World().Scene().CreateGameObject("Interstitial", object)->AddComponent<IronSourceInterstitial>();
  scene.World().Scene().CreateGameObject("Rewarded", object)->AddComponent<IronSourceRewardVideo>();
  auto* adapter = object->AddComponent<IronSourceMediation>();
  bool ready = false;
  adapter->Init([&] { ready = true; });
  std::vector<std::string> heard;
  // The listeners capture local variables by reference and hang on events that outlive this test,
  // so the returned handles are kept and removed before it ends.
  const auto shown = AdsManagerBase::InterstitialEventsGlobal.ShownEvent.Add(
      [&](eVideoAdsSuccessResult, const std::string&) { heard.push_back("shown"); });
  const auto closed = AdsManagerBase::RewardVideoEventsGlobal.CloseEvent.Add(
      [&](const std::string&, bool i_Success) { heard.push_back(i_Success ? "paid" : "unpaid"); });
  const auto failed = AdsManagerBase::RewardVideoEventsGlobal.FailEvent.Add(
      [&](const std::string&, const IAdNetworkError& i_Error) { heard.push_back(i_Error.ToString()); });
  adapter->Interstitial()->SimulateShownSuccessAndClose();
  adapter->RewardVideo()->SimulateShownSuccessAndClose();
  scene.RunSeconds(0.2);
  // A failed load reports twice: the error through FailEvent, then CloseEvent with success false.
  // That is why "unpaid" follows the error text in the expected list.
  adapter->RewardVideo()->SimulateFailedRewardVideoLoad();
  scene.RunSeconds(0.2);
  AdsManagerBase::InterstitialEventsGlobal.ShownEvent.Remove(shown);
  AdsManagerBase::RewardVideoEventsGlobal.CloseEvent.Remove(closed);
  AdsManagerBase::RewardVideoEventsGlobal.FailEvent.Remove(failed);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"shown", "paid", "100 : Simulated RewardVideo Error", "unpaid"}));
  scene.RunSeconds(5.0);
  EXPECT_FALSE(ready);
  EXPECT_FALSE(adapter->IsInterstitialAvailable());
}

class CrossPromoTest : public ::testing::Test {
 protected:
  // The launch count is stored before the window is built because it decides whether the window
  // shows at its start: with 2 it does, with 1 it stays hidden. The short run afterwards lets that
  // start happen.
  CrossPromoVid& Build(std::vector<AdConfiguration> i_Games, int i_Launches = 2) {
    StorageManagerBase::Instance().SetGameLaunchCount(i_Launches);
    CrossPromoVid& promo = BuildCrossPromoVid(scene.World().Scene(), std::move(i_Games), {"Try it"});
    scene.RunSeconds(0.1);
    return promo;
  }
  static AdConfiguration Game(std::string i_Id) {
    AdConfiguration game;
    game.AndroidAppID = std::move(i_Id);
    game.VideoClip = "video/promo_balloons.mp4";
    return game;
  }
  // Raises the end of a level and then the load that follows it. A load alone does not count
  // towards bringing the window back.
  void LevelEnd(LevelEvent& i_Event) {
    i_Event.Raise(m_Level);
    GameManagerBase::OnLevelLoadedEvent.Raise(m_Level);
  }
  bool Shown(const CrossPromoVid& i_Promo) const { return i_Promo.GetGameObject().ActiveSelf(); }

  AdsScene scene{Interstitials()};
  LevelData m_Level;
};

TEST_F(CrossPromoTest, AfterTheCloseOnlyThreeWinsOrThreeFinalFailuresBringItBack) {
  CrossPromoVid& promo = Build({Game("com.example.one")});
  ASSERT_TRUE(Shown(promo));  // a second launch
  EXPECT_TRUE(promo.m_VideoPlayer->IsPlaying());
  GameManagerBase::OnLevelStartedEvent.Raise(m_Level);
  EXPECT_FALSE(Shown(promo));
  promo.Close();
  for (int i = 0; i < 5; ++i) GameManagerBase::OnLevelLoadedEvent.Raise(m_Level);  // restarts alone
  // Two wins with a final failure between them are three level ends, yet neither count has reached
  // three. The next win is the third, which also shows that the failure did not reset the wins.
  LevelEnd(GameManagerBase::OnLevelCompletedEvent);
  LevelEnd(GameManagerBase::OnLevelFailedNoContinueEvent);
  LevelEnd(GameManagerBase::OnLevelCompletedEvent);
  EXPECT_FALSE(Shown(promo));
  LevelEnd(GameManagerBase::OnLevelCompletedEvent);
  EXPECT_TRUE(Shown(promo));
}

// On a first launch the window hides at its start: its clip is opened only when it shows.
TEST_F(CrossPromoTest, OnAFirstLaunchTheClipWaitsForTheWindowToShow) {
  CrossPromoVid& promo = Build({Game("com.example.one")}, 1);
  ASSERT_FALSE(Shown(promo));
  EXPECT_FALSE(promo.m_VideoPlayer->IsPrepared());
  for (int i = 0; i < 3; ++i) LevelEnd(GameManagerBase::OnLevelCompletedEvent);
  ASSERT_TRUE(Shown(promo));
  EXPECT_TRUE(promo.m_VideoPlayer->IsPlaying());
}

TEST_F(CrossPromoTest, ThePlayButtonOpensTheStorePageOnlyForAGameWithAnIdentifier) {
  CrossPromoVid& promo = Build({Game("")});
  promo.m_PlayBtn->onClick.Raise();
  EXPECT_TRUE(Engine::PlatformServices::Current()->OpenedUrls().empty());
  promo.m_AdConfigs = {Game("com.example.two")};
  // Switching the object off and on makes the window take up the replaced list of games.
  promo.GetGameObject().SetActive(false);
  promo.GetGameObject().SetActive(true);
  promo.m_PlayBtn->onClick.Raise();
  // The whole list is compared, so this also confirms that the tap on the game without an
  // identifier added nothing.
  EXPECT_EQ(Engine::PlatformServices::Current()->OpenedUrls(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.two"}));
}

TEST_F(CrossPromoTest, WithNothingToPromoteItStaysHidden) {
  // The default launch count of 2 would show a window that had a game, so the empty list alone
  // keeps this one hidden.
  CrossPromoVid& promo = Build({});
  EXPECT_FALSE(Shown(promo));
  GameManagerBase::OnLevelLoadedEvent.Raise(m_Level);
  EXPECT_FALSE(Shown(promo));
}

}  // namespace
}  // namespace BrindleSDKSlim
