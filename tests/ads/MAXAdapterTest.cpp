#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "sdk/Foundation/ConsentEvents.h"
#include "sdk/Menus/Screens/MenuManagerBase.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"
#include "sdk/Config/GameConfigBase.h"
#include "engine/UI/CanvasGroup.h"
#include "tests/ads/AdsScene.h"

namespace BrindleSDKSlim {
namespace {

using Testing::AdsScene;
using Testing::AdsSceneOptions;

// Seconds on the clock that RunSeconds advances. A line that is not JSON, or has no number under
// t, throws and so fails the test.
double TimeOf(const std::string& i_Line) { return nlohmann::json::parse(i_Line)["t"].get<double>(); }

// i_Client runs before this returns, so callers may pass lambdas that capture their locals by
// reference. An empty one is skipped because calling an empty std::function throws.
AdsSceneOptions WithAds(std::function<void(StandInMediationSettings&)> i_Client = {}) {
  AdsSceneOptions options;
  options.remote = [](FirebaseRemoteConfigBase& i_Remote) {
    i_Remote.IsBannerEnabled.SetToDefaultValue(true, false);
    i_Remote.IsInterstitialEnabled.SetToDefaultValue(true, false);
  };
  if (i_Client) i_Client(options.client);
  return options;
}

TEST(MAXAdapterTest, FailedLoadsRetryAfterGrowingDelaysAndASuccessResetsThem) {
  // Six failures use up the manager's own load, the explicit one below and four retries; the fifth
  // retry is the seventh load and succeeds.
  AdsScene scene(WithAds([](StandInMediationSettings& i_Client) { i_Client.Interstitial.FailFirstLoads = 6; }));
  scene.RunUntilUnitsStarted();
  // The manager's first load came before the unit started: its failure is not retried.
  ASSERT_EQ(scene.Count({"\"call\":\"LoadInterstitial\""}), 1u);
  scene.Ads().LoadInterstitial();
  // The five delays add up to 46 s and the failures before them to 2.5 s, so the last load starts
  // near 48.5 s, inside the minute.
  scene.RunSeconds(60.0);
  std::vector<std::string> loads = scene.LogLines({"\"call\":\"LoadInterstitial\""});
  ASSERT_EQ(loads.size(), 7u);
  // The delay doubles from 2 s, and the fifth retry waits 16 s again instead of 32. Index 0 of
  // loads is the manager's load and index 1 the explicit one, so the first retry is loads[2].
  const double expected[] = {2, 4, 8, 16, 16};
  for (int i = 0; i < 5; ++i)  // each retry waits its delay after the failure 0.5 s after the load
    EXPECT_NEAR(TimeOf(loads[i + 2]) - TimeOf(loads[i + 1]) - 0.5, expected[i], 0.05) << "retry " << i + 1;
  EXPECT_EQ(scene.Adapter().MAXInterstitial->RetryAttempt(), 0);
  EXPECT_TRUE(scene.Ads().IsInterstitialLoaded());
}

// Every notification reaches the game on the main thread, though the client delivers it from its
// own thread.
TEST(MAXAdapterTest, NotificationsArriveFromTheClientsThreadAndAreHandledOnTheMainThread) {
  AdsScene scene(WithAds());
  std::vector<std::string> closes;
  scene.RunUntilUnitsStarted();
  ASSERT_TRUE(scene.Ads().IsInterstitialLoaded());
  // RunSeconds is called from this thread, so its id stands for the main thread in both callbacks.
  const std::thread::id main = std::this_thread::get_id();
  bool onMain = true;
  scene.Ads().ShowInterstitial("on_win", [&](eVideoAdsSuccessResult, const std::string&) {
    onMain = onMain && std::this_thread::get_id() == main;
  }, {}, [&](const std::string& i_Placement) {
    onMain = onMain && std::this_thread::get_id() == main;
    closes.push_back(i_Placement);
  });
  scene.RunSeconds(4.0);
  EXPECT_EQ(closes, (std::vector<std::string>{"on_win"}));
  EXPECT_TRUE(onMain);
  for (const std::string& line : scene.LogLines({"\"notification\":\"Interstitial"}))
    EXPECT_NE(line.find("\"thread\":\"client\""), std::string::npos) << line;
  EXPECT_EQ(scene.Count({"\"call\":\"ShowInterstitial\"", "\"thread\":\"main\"", "\"placement\":\"on_win\""}), 1u);
  // Reloaded after the show, from the client's thread.
  EXPECT_EQ(scene.Count({"\"call\":\"LoadInterstitial\"", "\"thread\":\"client\""}), 1u);
  EXPECT_EQ(StorageManagerBase::Instance().TotalInterstitialsWatched(), 1);
}

TEST(MAXAdapterTest, WithoutAPlacementTheInterstitialUsesItsOwnAndTheRewardedVideoPassesNone) {
  AdsScene scene(WithAds());
  scene.RunUntilUnitsStarted();
  // No time is run after the two calls: both placements must be in the log by the time the calls
  // return.
  scene.Ads().ShowInterstitial("None");
  scene.Ads().ShowRewardVideo({}, {}, "None");
  EXPECT_EQ(scene.Count({"\"call\":\"ShowInterstitial\"", "\"placement\":\"interstitial_android\""}), 1u);
  EXPECT_EQ(scene.Count({"\"call\":\"ShowRewardedAd\"", "\"placement\":\"None\""}), 1u);
}

TEST(MAXAdapterTest, TheKeyNeverReachesTheLogInClear) {
  AdsScene scene(WithAds());
  scene.RunSeconds(2.0);
  EXPECT_EQ(scene.Count({"set, length 12"}), 1u);
  EXPECT_EQ(scene.Count({"test-sdk-key"}), 0u);
}

// Plays two looping sounds, one of them muted beforehand, so a test can tell what an ad muted from
// what was muted already.
class MuteTest : public ::testing::Test {
 protected:
  // Rewarded videos fail to display; interstitials play.
  MuteTest() : scene(WithAds([](StandInMediationSettings& i_Client) { i_Client.Rewarded.DisplayFailCode = -23; })) {
    auto clip = Engine::AudioClip::Tone("tone", 440.f, 1.f);
    auto add = [&](const char* i_Name) {
      auto* source = scene.World().Scene().CreateGameObject(i_Name)->AddComponent<Engine::AudioSource>();
      source->SetClip(clip);
      source->SetLoop(true);
      source->Play();
      return source;
    };
    music = add("Music");
    alreadyMuted = add("Muted");
    alreadyMuted->SetMute(true);
  }
  AdsScene scene;
  Engine::AudioSource* music = nullptr;
  Engine::AudioSource* alreadyMuted = nullptr;
};

TEST_F(MuteTest, AnInterstitialMutesWhatPlaysAndRestoresItButLeavesMutedSoundsMuted) {
  scene.RunUntilUnitsStarted();
  scene.Ads().ShowInterstitial("on_win");
  scene.RunSeconds(1.0);
  EXPECT_TRUE(music->IsMuted());
  scene.RunSeconds(3.0);
  EXPECT_FALSE(music->IsMuted());
  EXPECT_TRUE(alreadyMuted->IsMuted());
}

TEST_F(MuteTest, ARewardedDisplayFailureAnswersItsRequesterAndLeavesSoundOn) {
  AdsScene& s = scene;
  s.RunUntilUnitsStarted();
  ASSERT_TRUE(s.Ads().IsRewardVideoLoaded());
  std::vector<std::string> heard;
  int fails = 0;
  // The event is static and the handler writes to a local, so it has to be removed before the test
  // ends. Comparing the code shows that the client's own error number comes through unchanged.
  const auto probe = AdsManagerBase::RewardVideoEventsGlobal.FailEvent.Add([&](const std::string&, const IAdNetworkError& i_Error) {
    fails += i_Error.getCode() == -23;
  });
  const auto result = s.Ads().ShowRewardVideo([&] { heard.push_back("paid"); }, [&] { heard.push_back("unpaid"); },
                                              "LevelCompleted_ClaimRV");
  // Success says that the show was accepted; the display failure is answered later, through the
  // unpaid callback.
  EXPECT_EQ(result, eRewardVideoCallResult::Success);
  s.RunSeconds(5.0);
  AdsManagerBase::RewardVideoEventsGlobal.FailEvent.Remove(probe);
  EXPECT_EQ(fails, 1);  // analytics still sees the failure
  EXPECT_EQ(heard, (std::vector<std::string>{"unpaid"}));
  EXPECT_FALSE(music->IsMuted());
}

// One way a rewarded video can go. The expected paid decides both which callback is heard and
// whether the watched total rises.
struct RewardCase {
  const char* name;
  StandInFormatSettings::eOutcome outcome;
  StandInFormatSettings::eRewardTiming timing;
  bool paid;
};

class RewardedOutcomeTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardedOutcomeTest, TheCloseCarriesWhetherTheRewardArrivedBeforeIt) {
  const RewardCase& c = GetParam();
  AdsScene scene(WithAds([&](StandInMediationSettings& i_Client) {
    i_Client.Rewarded.Outcome = c.outcome;
    i_Client.Rewarded.RewardTiming = c.timing;
  }));
  scene.RunUntilUnitsStarted();
  std::vector<std::string> heard;
  ASSERT_EQ(scene.Ads().ShowRewardVideo([&] { heard.push_back("paid"); }, [&] { heard.push_back("unpaid"); },
                                        "LevelCompleted_ClaimRV"),
            eRewardVideoCallResult::Success);
  scene.RunSeconds(5.0);
  EXPECT_EQ(heard, (std::vector<std::string>{c.paid ? "paid" : "unpaid"}));
  EXPECT_EQ(StorageManagerBase::Instance().TotalVideosWatched(), c.paid ? 1 : 0);

  // A late reward of that video must not pay the next one.
  heard.clear();
  // The client settings are unchanged, so this video must end like the first. In the
  // rewardAfterClose case a reward carried over from the first show would turn the answer into
  // paid.
  scene.Ads().ShowRewardVideo([&] { heard.push_back("paid"); }, [&] { heard.push_back("unpaid"); }, "Next");
  scene.RunSeconds(5.0);
  EXPECT_EQ(heard, (std::vector<std::string>{c.paid ? "paid" : "unpaid"}));
}

// Three of the cases watch to the end, yet just the one whose reward precedes the close is paid.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(
        RewardCase{"watched", StandInFormatSettings::eOutcome::Watch, StandInFormatSettings::eRewardTiming::BeforeHidden,
                   true},
        RewardCase{"closedEarly", StandInFormatSettings::eOutcome::CloseEarly,
                   StandInFormatSettings::eRewardTiming::BeforeHidden, false},
        RewardCase{"rewardAfterClose", StandInFormatSettings::eOutcome::Watch,
                   StandInFormatSettings::eRewardTiming::AfterHidden, false},
        RewardCase{"rewardNever", StandInFormatSettings::eOutcome::Watch, StandInFormatSettings::eRewardTiming::Never,
                   false}),
    [](const ::testing::TestParamInfo<RewardCase>& i_Info) { return std::string(i_Info.param.name); });

TEST(MAXAdapterTest, ThePlayersCloseButtonEndsARewardedVideoEarlyWithoutPay) {
  AdsScene scene(WithAds());
  scene.RunUntilUnitsStarted();
  std::vector<std::string> heard;
  scene.Ads().ShowRewardVideo([&] { heard.push_back("paid"); }, [&] { heard.push_back("unpaid"); }, "x");
  scene.RunSeconds(1.0);
  ASSERT_TRUE(scene.Client().CurrentAd());
  scene.Client().CloseAdEarly();
  scene.RunSeconds(0.5);
  EXPECT_FALSE(scene.Client().CurrentAd());
  EXPECT_EQ(heard, (std::vector<std::string>{"unpaid"}));
  // Gives a reward that the client might still have scheduled time to arrive and be logged.
  scene.RunSeconds(4.0);
  EXPECT_EQ(scene.Count({"RewardedReceivedReward"}), 0u);
}

// Has no behaviour of its own. The test asks the menu manager for it by this type's name, so a
// renamed type needs that string changed too.
class Screen_GDPR : public MenuScreenBase {};

// givenBefore is the answer already in storage and dialogState the state the client reports; the
// last two fields are what must follow at start-up.
struct ConsentCase {
  const char* name;
  bool required;
  bool givenBefore;
  int dialogState;
  bool opensScreen;
  bool consentAtInit;
};

class ConsentTest : public ::testing::TestWithParam<ConsentCase> {
 protected:
  // The current config outlives the scene, so a requirement left on would reach the tests that run
  // afterwards.
  void TearDown() override { GameConfigBase::Current().Menus.GDPR.IsGDPRRequired = false; }
};

TEST_P(ConsentTest, ConsentIsPassedOnlyOnceGivenAndTheScreenOpensWhenTheServiceAsks) {
  const ConsentCase& c = GetParam();
  // Set before the scene is built, as the stored answer below is set before the clock moves: both
  // must be in place when start-up settles the consent.
  GameConfigBase::Current().Menus.GDPR.IsGDPRRequired = c.required;
  AdsSceneOptions options = WithAds([&](StandInMediationSettings& i_Client) { i_Client.ConsentDialogState = c.dialogState; });
  options.extra = [](Engine::Scene& i_Scene) {
    i_Scene.CreateGameObject("MenuManager")->AddComponent<MenuManagerBase>();
    Engine::GameObject* screens = i_Scene.CreateGameObject("Screens");
    screens->AddComponent<MenuScreensRefs>();
    Engine::GameObject* screen = i_Scene.CreateGameObject("Consent", screens);
    screen->AddComponent<Screen_GDPR>();
    i_Scene.CreateGameObject("Canvas Group", screen)->AddComponent<Engine::CanvasGroup>();
    // Starts inactive, so finding the screen open later means that start-up opened it.
    screen->SetActive(false);
  };
  AdsScene scene(options);
  StorageManagerBase::Instance().SetIsGDPRConsentGiven(c.givenBefore);
  scene.RunSeconds(3.0);
  EXPECT_EQ(scene.Client().UserConsent(), c.consentAtInit);
  EXPECT_EQ(MenuManagerBase::Instance().IsScreenOpened("Screen_GDPR"), c.opensScreen);
  EXPECT_TRUE(scene.Ads().IsInit);  // ads load either way

  // The consent screen's Accept.
  StorageManagerBase::Instance().SetIsGDPRConsentGiven(true);
  // No time passes between the event and the check, so the answer has to reach the client inside
  // Raise.
  ConsentEvents::OnConsentAnswered.Raise(true);
  EXPECT_EQ(scene.Client().UserConsent(), true);
}

// With consent required and not given, states 0 and 1 open the screen and state 2 does not, but
// the client's consent is false in all three. Without the requirement it is true although no
// answer is stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentTest,
    ::testing::Values(ConsentCase{"notRequired", false, false, 1, false, true},
                      ConsentCase{"requiredNotGiven", true, false, 1, true, false},
                      ConsentCase{"requiredUnknownState", true, false, 0, true, false},
                      ConsentCase{"requiredButDoesNotApply", true, false, 2, false, false},
                      ConsentCase{"requiredAndGivenOnAnEarlierRun", true, true, 1, false, true}),
    [](const ::testing::TestParamInfo<ConsentCase>& i_Info) { return std::string(i_Info.param.name); });

}  // namespace
}  // namespace BrindleSDKSlim
