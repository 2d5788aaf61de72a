// One level's life as each analytics service receives it, read back from analytics.jsonl.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Data/Json.h"
#include "engine/Math/Random.h"
#include "game/Autoplay/ProgressReporter.h"
#include "sdk/Analytics/Clients/AnalyticsCallLog.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

// Three balloons at x = -2.5, 0 and 2.5, with the chest 10 units below them and the camera's lower
// limit 8 units below the chest. The level is kept small so that the autoplayer can win it within
// the frame limit of the fixture.
ControlLevel SmallLevel() {
  ControlLevel level;
  for (int column = -1; column <= 1; ++column) level.balloons.push_back({{column * 2.5f, -6.f, 0.f}, 1.f});
  level.chest = Engine::Vector3(0.f, -16.f, 0.f);
  level.cameraMinimumHeight = -24.f;
  return level;
}

// Gives one entry per line of the file: a line that does not parse becomes a default Json instead
// of being dropped. A file that cannot be opened gives an empty vector.
std::vector<Engine::Json> ReadLines(const std::filesystem::path& i_File) {
  std::vector<Engine::Json> lines;
  std::ifstream file(i_File);
  for (std::string text; std::getline(file, text);)
    lines.push_back(Engine::ParseJson(text).value_or(Engine::Json()));
  return lines;
}

// "call" plus what names the call: the event name, the design path or the progression.
std::vector<std::string> CallsOf(const std::vector<Engine::Json>& i_Lines, const std::string& i_Service) {
  std::vector<std::string> calls;
  for (const Engine::Json& line : i_Lines) {
    if (line.value("service", "") != i_Service) continue;
    // Lines of the requested service must have "args", because a lookup on a const Json does not
    // create a missing key.
    const Engine::Json& args = line["args"];
    std::string call = line.value("call", "");
    // Parts are appended in a fixed order, and a call with none of these keys stays bare, like
    // "initialize". A progression_event with status "start" and progression "01" becomes
    // "progression_event start 01", the form the expected lists use.
    if (args.contains("name")) call += " " + args["name"].get<std::string>();
    if (args.contains("path")) call += " " + args["path"].get<std::string>();
    if (args.contains("progression"))
      call += " " + args["status"].get<std::string>() + " " + args["progression"].get<std::string>();
    if (args.contains("method")) call += " " + args["method"].get<std::string>();
    calls.push_back(call);
  }
  return calls;
}

// Returns the arguments of the first matching line, or nullptr if there is none. The pointer
// refers into i_Lines, so it is valid only while that vector lives unchanged. The service and call
// are compared before the arguments are read, so lines of other calls need not have the key.
const Engine::Json* Find(const std::vector<Engine::Json>& i_Lines, const std::string& i_Service,
                         const std::string& i_Call, const std::string& i_Key, const std::string& i_Name) {
  for (const Engine::Json& line : i_Lines)
    if (line.value("service", "") == i_Service && line.value("call", "") == i_Call &&
        line["args"].value(i_Key, "") == i_Name)
      return &line["args"];
  return nullptr;
}

// Plays one level to its win before each test, then keeps the parsed log in m_Lines for the test
// body to query. Every test gets a fresh fixture, so each one pays for its own playthrough and
// none sees the lines of another.
class AnalyticsLevelLife : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeded before the world starts, so that random draws made during start-up also repeat from
    // run to run.
    Engine::Random::Seed(7);
    m_World.Start(true);
    auto* reporter = m_World.Game().Scene().FindObjectOfType<ProgressReporter>();
    reporter->SetOutput(m_Milestones);
    // Steps one frame at a time to stop right at the first completed level. The limit is 14400
    // frames; if it runs out, the assertion below fails and gtest skips the test body.
    for (int frame = 0; frame < 60 * 240 && reporter->CompletedLevels() == 0; ++frame) m_World.RunFrames(1);
    ASSERT_EQ(reporter->CompletedLevels(), 1);
    // These extra frames must come before the log is read: the expected lists end with calls made
    // after the win, such as "level_load:2" and the start of the interstitial.
    m_World.RunFrames(90);  // the next level loads
    m_Lines = ReadLines(m_World.Game().DataDir() / BrindleSDKSlim::AnalyticsCallLog::k_FileName);
  }

  ControlWorld m_World{SmallLevel()};
  std::ostringstream m_Milestones;
  std::vector<Engine::Json> m_Lines;
};

TEST_F(AnalyticsLevelLife, EachServiceReceivesItsCallsInOrder) {
  // The second purchase (after the first win) brings an interstitial.
  const std::vector<std::string> gameAnalytics = {
      "settings",
      "set_max_error_count",
      "initialize",
      "design_event level_load:1",
      "design_event game_launch:1",
      "design_event level_start:1",
      "progression_event start 01",
      "design_event ads_watched:banner:main:watched",
      "design_event level_complete:1",
      "progression_event complete 01",
      "design_event ads_availability:interstitial:on_lose:ads_availability_success",
      "design_event level_load:2",
      "design_event ads_started:interstitial:on_lose",
  };
  // The metrics service is ready only once its device id arrives, after the first level load.
  const std::vector<std::string> metrics = {"activate",
                                            "request_device_id",
                                            "report_event game_launch",
                                            "send_events_buffer",
                                            "report_event level_start",
                                            "send_events_buffer",
                                            "report_event ads_watched",  // the banner, five seconds in
                                            "send_events_buffer",
                                            "report_event level_complete",
                                            "send_events_buffer",
                                            "report_event ads_availability",
                                            "send_events_buffer",
                                            "report_event level_load",
                                            "send_events_buffer",
                                            "report_event ads_started",
                                            "send_events_buffer"};
  // The "log" entry gets its second word from the "method" argument, which CallsOf appends last.
  const std::vector<std::string> attribution = {"set_debug", "init", "start", "log didReceiveConversionData",
                                                "parse_callback"};
  const std::vector<std::string> social = {"init", "activate_app"};
  // Whole vectors are compared, so an extra, missing or swapped call fails. Order is checked
  // within each service only; how calls to different services interleave is not tested.
  EXPECT_EQ(CallsOf(m_Lines, "GameAnalytics"), gameAnalytics);
  EXPECT_EQ(CallsOf(m_Lines, "AppMetrica"), metrics);
  EXPECT_EQ(CallsOf(m_Lines, "AppsFlyer"), attribution);
  EXPECT_EQ(CallsOf(m_Lines, "Facebook"), social);
}

TEST_F(AnalyticsLevelLife, LevelCompletionCarriesItsDetailsWithTheirKinds) {
  const Engine::Json* metrics = Find(m_Lines, "AppMetrica", "report_event", "name", "level_complete");
  const Engine::Json* design = Find(m_Lines, "GameAnalytics", "design_event", "path", "level_complete:1");
  // Both pointers are dereferenced below, so the test has to stop here if either event was not
  // logged.
  ASSERT_TRUE(metrics && design);
  const Engine::Json& parameters = (*metrics)["parameters"];
  // The names are compared in the order they were logged. That order is not alphabetical, so the
  // check also depends on the Json type keeping insertion order.
  std::vector<std::string> names;
  for (const auto& [name, value] : parameters.items()) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"level_number", "level_name", "level_count", "level_difficulty",
                                      "level_loop", "level_random", "level_type", "game_mode", "level_result",
                                      "level_time", "level_progress", "level_continue", "fps", "fps_ticks"}));
  EXPECT_EQ(parameters["level_number"], 1);
  EXPECT_EQ(parameters["level_result"], "win");
  EXPECT_EQ(parameters["level_random"], false);
  EXPECT_EQ(parameters["level_progress"], 100);
  // The duration depends on how the round went, so only its kind is checked: a whole number, not a
  // fraction or text.
  EXPECT_TRUE(parameters["level_time"].is_number_integer());
  EXPECT_GT(parameters["fps"].get<int>(), 0) << "the level pair is averaged while playing";
  // GameAnalytics takes truth values as text.
  EXPECT_EQ((*design)["fields"]["level_random"], "False");
  EXPECT_EQ((*design)["value"], 0.0);
}

TEST_F(AnalyticsLevelLife, TheLaunchEventReportsTheStoredCounters) {
  const Engine::Json* launch = Find(m_Lines, "AppMetrica", "report_event", "name", "game_launch");
  ASSERT_TRUE(launch);
  // The whole object is compared, so an added parameter fails just like a missing one. The
  // counters must be JSON numbers, while the app id must be text.
  EXPECT_EQ((*launch)["parameters"],
            Engine::Json::parse(R"({"launch_count":1,"highscorelevel":1,"totalattempts":0,
      "totalvideoswatched":0,"facebookappids":"1029384756"})"));
  // Keys never appear in the clear.
  const Engine::Json* activate = Find(m_Lines, "AppMetrica", "activate", "api_key", "set, length 28");
  // Find matches the exact text, so this holds only if an activate call was logged with that
  // description as its api_key value.
  EXPECT_TRUE(activate);
}

}  // namespace
}  // namespace Popfall::Testing
