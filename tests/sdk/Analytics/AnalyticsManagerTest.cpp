/*
 * Checks what the analytics manager sends to its modules, using a recording module in a small
 * headless scene. A test calls Build first, then raises a game or ad event, or calls the manager
 * directly, and reads the recorder: calls holds the order of sends and typed calls, sent holds
 * each event's key, path and details. Until Build has run, the manager and module pointers are
 * null.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Platform/PlatformServices.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Events/AdsLogEvents.h"
#include "sdk/Analytics/AnalyticsManagerBase.h"
#include "sdk/Analytics/FPSManager.h"
#include "tests/sdk/Analytics/RecordingModule.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim::Testing {
namespace {

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // Loads a scene with the managers and one recorder, runs a frame and empties the recorder, so a
  // test sees just its own events. The disabled keys and the level base are set while the scene
  // loads, before that first frame. A test may call it again to continue with a new manager and an
  // empty recorder.
  void Build(std::vector<std::string> i_GloballyDisabled = {}, bool i_ZeroBased = false) {
    m_World.Load([&](Engine::Scene& i_Scene) {
      BuildSdkManagers(i_Scene);
      Engine::GameObject* object = i_Scene.CreateGameObject("AnalyticsManager");
      m_Manager = object->AddComponent<AnalyticsManagerBase>();
      m_Manager->m_GlobalDisabledEvents.m_DisabledEvents = i_GloballyDisabled;
      m_Manager->m_IsCurrentLevelZeroBased = i_ZeroBased;
      object->AddComponent<FPSManager>();
      ModuleManager* list = object->AddComponent<ModuleManager>();
      m_Module = i_Scene.CreateGameObject("Recorder", object)->AddComponent<RecordingModule>();
      list->AddModule(*m_Module);
    });
    m_World.RunFrames(1);
    m_Module->calls.clear();  // the start-up's level load
    m_Module->sent.clear();
  }
  // The number is passed for both numeric arguments, so Level(3) is reported with a path ending in
  // ":3".
  LevelData Level(int i_Number) {
    LevelData data;
    data.SetMandatoryDataOnStart("normal", i_Number, i_Number);
    return data;
  }
  // Needs at least one event sent since Build, because back() on an empty list is undefined.
  const RecordingModule::Sent& Last() { return m_Module->sent.back(); }
  // Keeps the order in which the details were sent, so comparisons with it check order as well as
  // presence.
  std::vector<std::string> DetailNames() {
    std::vector<std::string> names;
    for (const auto& [name, value] : Last().details) names.push_back(name);
    return names;
  }

  SdkTestWorld m_World;
  // Both pointers are borrowed from the scene. They must not be used once the manager's object is
  // destroyed.
  AnalyticsManagerBase* m_Manager = nullptr;
  RecordingModule* m_Module = nullptr;
};

TEST_F(AnalyticsManagerTest, LevelEventsSendThenMakeTheTypedCall) {
  Build();
  LevelData data = Level(3);
  GameManagerBase::OnLevelStartedEvent.Raise(data);
  GameManagerBase::OnLevelCompletedEvent.Raise(data);
  // For each event the generic send comes first and the typed call second.
  EXPECT_EQ(m_Module->calls, (std::vector<std::string>{"send k_Name_Level_Start", "OnLevelStarted",
                                                       "send k_Name_Level_Completed", "OnLevelCompleted"}));
  EXPECT_EQ(Last().path, "k_Name_Level_Completed:3");
  // The position matters here: the level result is the ninth name, which is why the tests read
  // details[8] for it.
  EXPECT_EQ(DetailNames(),
            (std::vector<std::string>{"k_Type_Level_Number", "k_Type_Level_Name", "k_Type_Level_Count",
                                      "k_Type_Level_Difficulty", "k_Type_Level_Loop", "k_Type_Level_Random",
                                      "k_Type_Level_Type", "k_Type_Game_Mode", "k_Type_Level_Result",
                                      "k_Type_Level_Time", "k_Type_Level_Progress", "k_Type_Level_Continue",
                                      "k_Type_FPS_Amount", "k_Type_FPS_Ticks"}));
  EXPECT_EQ(Last().details[8].second, AnalyticsValue(std::string("k_Value_Level_Win")));
}

TEST_F(AnalyticsManagerTest, GloballyDisabledKeysDropTheEventAndItsTypedCall) {
  // The reward video's opening survives because its key, k_Name_Ads_Started, is not in this list.
  // The other three leave neither a send nor a typed call. The game-closed event is dropped by its
  // own name, although it is sent under k_Name_Level_Failed.
  Build({"k_Name_Level_Start", "k_Name_Ads_Interstitial", "k_Name_Game_AwakeAfterGameClosed"});
  LevelData data = Level(1);
  GameManagerBase::OnLevelStartedEvent.Raise(data);
  GameManagerBase::OnGameAwakeAfterGameClosed.Raise(data);
  m_Manager->OnInterstitialOpen("level_end");
  m_Manager->OnRewardVideoOpen("double_coins");
  EXPECT_EQ(m_Module->calls, (std::vector<std::string>{"send k_Name_Ads_Started", "OnRewardVideoOpen"}));
}

TEST_F(AnalyticsManagerTest, TheGameClosedEventGoesUnderTheLevelFailedKey) {
  Build();
  LevelData data = Level(4);
  GameManagerBase::OnGameAwakeAfterGameClosed.Raise(data);
  EXPECT_EQ(Last().key, "k_Name_Level_Failed");
  EXPECT_EQ(Last().path, "k_Name_Level_Failed:4:k_Name_Game_AwakeAfterGameClosed");
  EXPECT_EQ(Last().details[8].second, AnalyticsValue(std::string("k_Value_Game_Closed")));
  EXPECT_EQ(m_Module->calls.size(), 1u) << "no typed call";
}

TEST_F(AnalyticsManagerTest, PauseReachesTheModulesAroundItsEventUnlessDisabled) {
  Build();
  // The module's own hook runs before the event is sent, and the service is paused after it.
  m_World.World().SetApplicationPaused(true);
  EXPECT_EQ(m_Module->calls,
            (std::vector<std::string>{"OnAppPause", "send k_Name_App_Pause", "service pause"}));
  EXPECT_EQ(Last().path, "k_Name_App_Pause:k_Value_General_True");

  // Disabling the key silences the hook and the service pause too, both on pausing and on
  // resuming.
  Build({"k_Name_App_Pause"});
  m_World.World().SetApplicationPaused(true);
  m_World.World().SetApplicationPaused(false);
  EXPECT_TRUE(m_Module->calls.empty());
}

TEST_F(AnalyticsManagerTest, AdEventsCarryTheirPathAndDetailsInTheirOrder) {
  Build({}, true);  // a stored level 0 is reported as 1
  // Being offline puts k_Value_General_False among the details of each case below.
  Engine::PlatformServices::Current()->SetInternetReachable(false);
  struct Case {
    std::function<void()> raise;
    std::string path;
    std::vector<std::string> details;  // values, in order
  };
  const Analytics::AdError error{-5, "no fill"};
  // The failure cases differ on purpose. A banner's path ends in the code, -5, and its details
  // give code, message, connection; an interstitial's path ends in the message, "no fill", and its
  // details give connection, code, message. A clicked interstitial has Watched in its path and
  // Clicked in its details. The availability cast from 7 is reported as Waited.
  const std::vector<Case> cases = {
      {[&] { m_Manager->OnBannerFailed("bottom", error); },
       "k_Name_Ads_Watched:k_Value_Ads_Banner:bottom:k_Value_Ads_Failed:-5",
       {"k_Value_Ads_Banner", "bottom", "k_Value_Ads_Failed", "-5", "no fill", "k_Value_General_False", "1"}},
      {[&] { m_Manager->OnInterstitialFailed("level_end", error); },
       "k_Name_Ads_Watched:k_Value_Ads_Interstitial:level_end:k_Value_Ads_Failed:no fill",
       {"k_Value_Ads_Interstitial", "level_end", "k_Value_Ads_Failed", "k_Value_General_False", "-5",
        "no fill", "1"}},
      {[&] { m_Manager->OnInterstitialShown(Analytics::AdShownResult::Clicked, "level_end"); },
       "k_Name_Ads_Watched:k_Value_Ads_Interstitial:level_end:k_Value_Ads_Watched",
       {"k_Value_Ads_Interstitial", "level_end", "k_Value_Ads_Clicked", "k_Value_General_False", "1"}},
      {[&] { m_Manager->OnRewardVideoAvailability("double", static_cast<Analytics::AdAvailability>(7)); },
       "k_Name_Ads_Availability:k_Value_Ads_RewardVideo:double:k_Value_Ads_Availability_Waited",
       {"k_Value_Ads_RewardVideo", "double", "k_Value_Ads_Availability_Waited", "k_Value_General_False",
        "1"}},
  };
  for (const Case& c : cases) {
    c.raise();
    EXPECT_EQ(Last().path, c.path);
    std::vector<std::string> values;
    // Turned into text so that numbers and strings fit one list; the type of a value is therefore
    // not checked here.
    for (const auto& [name, value] : Last().details) values.push_back(ToText(value));
    EXPECT_EQ(values, c.details) << c.path;
  }
}

TEST_F(AnalyticsManagerTest, RateUsAnswersReportTheirResultAndType) {
  Build();
  struct Case {
    std::optional<std::string> result;
    int stars;
    std::string reportedResult, type;
  };
  // The stars go into the path as given, but count as the result just for "Yes". So "No" with 5
  // stars has a path ending in 5, the result "0" and the type Never. No answer at all is treated
  // like "Later".
  const Case cases[] = {{"Yes", 4, "4", "k_Value_RateUs_Type_Rate"},
                        {"No", 5, "0", "k_Value_RateUs_Type_Never"},
                        {"Later", 3, "0", "k_Value_RateUs_Type_Later"},
                        {std::nullopt, 2, "0", "k_Value_RateUs_Type_Later"}};
  for (const Case& c : cases) {
    m_Manager->OnRateUs("level_5", c.result, c.stars);
    EXPECT_EQ(Last().path, "k_Name_RateUs:k_Type_RateUs_Result:" + std::to_string(c.stars));
    EXPECT_EQ(Last().details[0].second, AnalyticsValue(std::string("level_5")));
    EXPECT_EQ(Last().details[1].second, AnalyticsValue(c.reportedResult));
    EXPECT_EQ(Last().details[2].second, AnalyticsValue(c.type));
  }
}

TEST_F(AnalyticsManagerTest, CustomEventsUseTheirCategoryAsKey) {
  Build();
  // The level is padded to two digits and never cut: 7 becomes "07", 123 stays "123".
  for (const auto& [level, label] : {std::pair{7, "07"}, std::pair{123, "123"}}) {
    StorageManagerBase::Instance().SetCurrentLevel(level);
    m_Manager->LogLevelProgress({});
    EXPECT_EQ(Last().path, std::string("LogLevelProgress:LevelId:") + label);
    EXPECT_TRUE(Last().details.empty());
  }
  // The second pair is empty, so two parameters go in and one detail comes out.
  const kv parameters[] = {kvHelper::kv("store", std::string("com.x")), kv{}};
  m_Manager->LogEvent("OpenStoreURL", "com.x", "None", 2, parameters);
  EXPECT_EQ(Last().key, "OpenStoreURL");
  EXPECT_EQ(Last().path, "OpenStoreURL:com.x:None");
  EXPECT_EQ(Last().details.size(), 1u) << "a parameter without a value is left out";
  m_Manager->LogAppMetricaEvent("custom", std::vector<NamedValue>{{"a", std::int32_t{1}}});
  EXPECT_EQ(Last().path, "") << "no GameAnalytics path";
}

TEST_F(AnalyticsManagerTest, LaunchDetailsNameTheCountersProductAndConfig) {
  Build({}, true);
  StorageManagerBase::Instance().SetHighScoreLevel(4);
  // The launch count is read from the storage so the text matches whatever the start-up has
  // counted. The stored high score level 4 appears as 5 because levels are zero-based here.
  EXPECT_EQ(m_Manager->m_GameLaunchDetails(),
            "GameLaunch: " + std::to_string(StorageManagerBase::Instance().GameLaunchCount()) +
                " HighScoreLevel: 5 TotalAttempts: 0 TotalVideosWatched: 0 Name: Popfall Config: 0.1");
}

TEST_F(AnalyticsManagerTest, TheLaunchEventFollowsTwoSecondsAfterStart) {
  Build();
  // Together with Build's frame this makes 101 frames, and the next 25 make 126. That brackets
  // 120, which is two seconds at sixty frames a second.
  m_World.RunFrames(100);
  EXPECT_TRUE(m_Module->sent.empty());
  m_World.RunFrames(25);
  // An assertion that stops the test, since Last() below needs an event to read.
  ASSERT_EQ(m_Module->sent.size(), 1u);
  EXPECT_EQ(Last().key, "k_Name_Game_Launch");
  EXPECT_EQ(DetailNames(),
            (std::vector<std::string>{"k_Type_Game_LaunchCount", "HighScoreLevel", "TotalAttempts",
                                      "TotalVideosWatched", "FacebookAppIds"}));
}

TEST_F(AnalyticsManagerTest, AGoneManagerHearsNoMoreEvents) {
  Build();
  // Compared as a difference, so other subscribers to the same event do not matter.
  const std::size_t subscribed = GameManagerBase::OnLevelStartedEvent.Count();
  // The recorder is a child of this object, so afterwards the test looks at the event's subscriber
  // count and leaves m_Module alone.
  m_World.Scene().Destroy(&m_Manager->GetGameObject());
  m_World.RunFrames(1);
  LevelData data = Level(1);
  GameManagerBase::OnLevelStartedEvent.Raise(data);  // would reach freed memory if still subscribed
  EXPECT_EQ(GameManagerBase::OnLevelStartedEvent.Count(), subscribed - 1);
}

TEST_F(AnalyticsManagerTest, TheAdHubsReachTheManagerUntilItGoes) {
  Build();
  InterstitialEvents& interstitials = AdsManagerBase::InterstitialEventsGlobal;
  const std::size_t subscribed = interstitials.ShownEvent.Count();
  // Raised through the global hub, a click gives the same path as the direct call to
  // OnInterstitialShown.
  interstitials.ShownEvent.Raise(eVideoAdsSuccessResult::Clicked, "level_end");
  EXPECT_EQ(Last().path, "k_Name_Ads_Watched:k_Value_Ads_Interstitial:level_end:k_Value_Ads_Watched");
  AdsManagerBase::BannerEventsGlobal.FailedEvent.Raise("bottom", IAdNetworkError(-5, "no fill"));
  EXPECT_EQ(Last().path, "k_Name_Ads_Watched:k_Value_Ads_Banner:bottom:k_Value_Ads_Failed:-5");

  m_World.Scene().Destroy(&m_Manager->GetGameObject());
  m_World.RunFrames(1);
  // One subscriber fewer shows that the manager itself unsubscribed from the global hub, which
  // outlives it.
  EXPECT_EQ(interstitials.ShownEvent.Count(), subscribed - 1);
  interstitials.ShownEvent.Raise(eVideoAdsSuccessResult::Watched, "level_end");  // reaches nothing freed
}

TEST_F(AnalyticsManagerTest, TheAdsScreensMomentsAreLoggedUnderTheirCategory) {
  Build();
  // The two arguments become the key and the second part of the path; "None" fills the third.
  AdsLogEvents::OnLogEvent.Raise("OpenCrossPromoUrlStore", "com.example.drift");
  ASSERT_EQ(m_Module->sent.size(), 1u);
  EXPECT_EQ(Last().key, "OpenCrossPromoUrlStore");
  EXPECT_EQ(Last().path, "OpenCrossPromoUrlStore:com.example.drift:None");
}

}  // namespace
}  // namespace BrindleSDKSlim::Testing
