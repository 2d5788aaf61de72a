#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "sdk/Analytics/AnalyticsManagerBase.h"
#include "sdk/Analytics/AnalyticsSettings.h"
#include "sdk/Analytics/Clients/AnalyticsCallLog.h"
#include "sdk/Analytics/Clients/StandInMetricsClient.h"
#include "sdk/Analytics/Modules/Module_AppMetrica.h"
#include "sdk/Analytics/Modules/Module_GameAnalytics.h"
#include "tests/sdk/Analytics/RecordingModule.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"
#include "tests/support/LogCapture.h"

namespace BrindleSDKSlim::Testing {
namespace {

// The manager with the GameAnalytics and AppMetrica modules over their stand-ins, and a recorder.
class ServiceModulesTest : public ::testing::Test {
 protected:
  // Must run before anything else in a test, since the pointers below are null until then. It may
  // be called again: the world is loaded anew and the pointers move to the new objects.
  void Build(StandInMetricsClient::Settings i_Metrics = {}, bool i_SubmitFPS = true,
             std::vector<std::string> i_MetricsDisabled = {}, bool i_RecorderEnabled = true) {
    // Installed before the scene loads, so the metrics module finds this client, with the settings
    // of the test, when it starts.
    Module_AppMetrica::InstallClient(std::make_unique<StandInMetricsClient>(i_Metrics));
    m_World.Load([&](Engine::Scene& i_Scene) {
      BuildSdkManagers(i_Scene);
      Engine::GameObject* object = i_Scene.CreateGameObject("AnalyticsManager");
      m_Manager = object->AddComponent<AnalyticsManagerBase>();
      ModuleManager* list = object->AddComponent<ModuleManager>();
      m_GameAnalytics =
          i_Scene.CreateGameObject("GameAnalytics", object)->AddComponent<Module_GameAnalytics>();
      // Switches, ids and disabled keys are set while the scene is still being built, because the
      // modules read them as they wake.
      m_GameAnalytics->m_GameAnalyticsConfig.m_SubmitFPS = i_SubmitFPS;
      m_Metrics = i_Scene.CreateGameObject("AppMetrica", object)->AddComponent<Module_AppMetrica>();
      m_Metrics->m_AppMetricaConfig.m_ID = "key";
      m_Metrics->m_ModuleConfig().m_DisabledEvents.m_DisabledEvents = i_MetricsDisabled;
      m_Recorder = i_Scene.CreateGameObject("Recorder", object)->AddComponent<RecordingModule>();
      m_Recorder->SetIsModuleEnabled(i_RecorderEnabled);
      // The list type is spelled out because the three pointers have different types and share
      // only the base Module.
      for (Module* module : std::initializer_list<Module*>{m_GameAnalytics, m_Metrics, m_Recorder})
        list->AddModule(*module);
    });
    // Forty frames at 60 a second are about 0.67 s, just past the half second that the id takes.
    m_World.RunFrames(40);  // the device id arrives after half a second
  }
  // "service call name" of every line since the mark.
  std::vector<std::string> CallsSince(std::size_t i_Mark) {
    std::vector<std::string> calls;
    const auto& lines = AnalyticsCallLog::ForCurrentWorld()->Lines();
    // The third word is the call's "name", or its "path" if it has no name. A call with neither
    // ends in a space, as in "AppMetrica pause_session ".
    for (std::size_t i = i_Mark; i < lines.size(); ++i)
      calls.push_back(lines[i]["service"].get<std::string>() + " " + lines[i]["call"].get<std::string>() +
                      " " + lines[i]["args"].value("name", lines[i]["args"].value("path", "")));
    return calls;
  }
  // The number of lines so far. Take it after Build, so that the start-up calls stay out of the
  // comparison.
  std::size_t Mark() { return AnalyticsCallLog::ForCurrentWorld()->Lines().size(); }

  SdkTestWorld m_World;
  // The scene owns these objects; the fixture only points at them.
  AnalyticsManagerBase* m_Manager = nullptr;
  Module_GameAnalytics* m_GameAnalytics = nullptr;
  Module_AppMetrica* m_Metrics = nullptr;
  RecordingModule* m_Recorder = nullptr;
};

TEST_F(ServiceModulesTest, AKeyDisabledForOneModuleStillReachesTheOthers) {
  Build({}, true, {"OpenStoreURL"});
  const std::size_t mark = Mark();
  m_Manager->LogEvent("OpenStoreURL", "com.x", "None", 0, {});
  // The path is lower-cased and loses its dot: "com.x" becomes "comx" and "None" becomes "none".
  // The metrics service has no line, since its module has the key disabled.
  EXPECT_EQ(CallsSince(mark),
            (std::vector<std::string>{"GameAnalytics design_event openstoreurl:comx:none"}));
  EXPECT_EQ(m_Recorder->sent.back().key, "OpenStoreURL");
}

TEST_F(ServiceModulesTest, ADisabledModuleIsNeverWokenAndNeverSends) {
  Build({}, true, {}, false);
  // A disabled module is passed over at wake and at launch, not just when events are sent.
  EXPECT_FALSE(m_Recorder->IsInitCalled());
  EXPECT_FALSE(m_Recorder->IsAppLaunchCalled());
  m_Manager->LogOpenUrlEvent();
  EXPECT_TRUE(m_Recorder->sent.empty());
}

TEST_F(ServiceModulesTest, WakingOrStartingTwiceOnlyLogsAnError) {
  Build();
  Engine::Log::SetEnabled(true);  // the managers root switched it off
  Engine::Testing::LogCapture log;
  m_Recorder->OnServiceAwake(InitializationDataBase{});
  m_Recorder->OnServiceStart();
  // One line for the second wake and one for the second start.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].find("Data is already initialized. Can't do it twice."), std::string::npos);
  EXPECT_NE(m_Recorder->m_EventsConsts(), nullptr) << "the first wake's table is kept";
}

TEST_F(ServiceModulesTest, MetricsWithoutItsDeviceIdNeverSends) {
  StandInMetricsClient::Settings failing;
  failing.DeviceIdError = "no id";
  Build(failing);
  // The wake did take place; it is the missing id that keeps the module from working, and so from
  // sending.
  EXPECT_TRUE(m_Metrics->IsInitCalled());
  EXPECT_FALSE(m_Metrics->m_IsWorking());
  const std::size_t mark = Mark();
  m_Manager->LogOpenUrlEvent();
  EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"GameAnalytics design_event open_url_app_page"}));
}

TEST_F(ServiceModulesTest, ARepeatedPauseFlagDoesNotPauseTheSessionTwice) {
  Build();
  const std::size_t mark = Mark();
  // The first false and the second true change nothing, so four flags give one pause and one
  // resume.
  for (bool paused : {false, true, true, false}) m_World.World().SetApplicationPaused(paused);
  std::vector<std::string> sessions;
  for (const std::string& call : CallsSince(mark))
    if (call.find("session") != std::string::npos) sessions.push_back(call);
  EXPECT_EQ(sessions, (std::vector<std::string>{"AppMetrica pause_session ", "AppMetrica resume_session "}));
}

TEST_F(ServiceModulesTest, FrameRateSubmissionFollowsItsSwitch) {
  for (bool submit : {true, false}) {
    Build({}, submit);
    const Engine::Json* settings = nullptr;
    // Looks through the whole log, since the settings are sent during Build, before a mark could
    // be taken.
    for (const Engine::Json& line : AnalyticsCallLog::ForCurrentWorld()->Lines())
      if (line["call"] == "settings") settings = &line["args"];
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["submit_fps_average"], submit);
    EXPECT_EQ((*settings)["submit_fps_critical"], submit);
    // Error submission has no part in the frame rate switch and stays on in both rounds.
    EXPECT_EQ((*settings)["submit_errors"], true);
  }
}

TEST_F(ServiceModulesTest, ProgressionTextsAreTheLevelNumberWithTwoDigitsAtLeast) {
  Build();
  for (int level : {3, 120}) {
    const std::size_t mark = Mark();
    LevelData data;
    data.SetMandatoryDataOnStart("normal", level, level);
    GameManagerBase::OnLevelStartedEvent.Raise(data);
    const auto& lines = AnalyticsCallLog::ForCurrentWorld()->Lines();
    std::string progression;
    // Starts at the mark, so the line of level 3 cannot pass for that of level 120 if the second
    // one were never sent.
    for (std::size_t i = mark; i < lines.size(); ++i)
      if (lines[i]["call"] == "progression_event") progression = lines[i]["args"]["progression"];
    // Two digits are a minimum and not a limit: 3 is padded to "03", and 120 keeps its three.
    EXPECT_EQ(progression, level == 3 ? "03" : "120");
  }
}

TEST_F(ServiceModulesTest, GameAnalyticsSubmitsOurErrorLines) {
  Build();
  Engine::Log::SetEnabled(true);  // the managers root switched it off
  const std::size_t mark = Mark();
  Engine::Log::Error("boom");
  Engine::Log::Warn("only a warning");
  EXPECT_TRUE(CallsSince(mark).empty()) << "queued until the next frame";
  m_World.RunFrames(1);
  const auto& lines = AnalyticsCallLog::ForCurrentWorld()->Lines();
  // Exactly one new line for two log calls: the error is submitted and the warning is not.
  ASSERT_EQ(lines.size(), mark + 1);
  EXPECT_EQ(lines.back()["call"], "submit_error");
  EXPECT_EQ(lines.back()["args"]["message"], "boom");
  EXPECT_EQ(lines.back()["args"]["type"], "error");
}

}  // namespace
}  // namespace BrindleSDKSlim::Testing
