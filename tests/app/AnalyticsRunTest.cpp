// The analytics record a headless autoplay run leaves in its data directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Data/Json.h"
#include "tests/support/TempDir.h"

namespace {

// Every line without its time, and device identifiers blanked: what must repeat run to run.
std::vector<Engine::Json> RunAndRead(const std::filesystem::path& i_Dir) {
  const std::string command = std::string("SDL_VIDEODRIVER=dummy ") + POPFALL_BINARY_DIR "/popfall " +
                              "--headless --autoplay --levels 3 --seed 1 --data-dir " + i_Dir.string() +
                              " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<Engine::Json> lines;
  std::ifstream file(i_Dir / "analytics.jsonl");
  for (std::string text; std::getline(file, text);) {
    Engine::Json line = Engine::ParseJson(text).value_or(Engine::Json());
    line.erase("t");
    lines.push_back(std::move(line));
  }
  return lines;
}

int Count(const std::vector<Engine::Json>& i_Lines, const std::string& i_Service, const std::string& i_Call,
          const std::string& i_Key, const std::string& i_Prefix) {
  int count = 0;
  for (const Engine::Json& line : i_Lines)
    if (line["service"] == i_Service && line["call"] == i_Call &&
        line["args"].value(i_Key, "").starts_with(i_Prefix))
      ++count;
  return count;
}

TEST(AnalyticsRun, ThreeLevelsLeaveTheirEventsForEveryServiceTheSameWayEachRun) {
  Engine::Testing::TempDir temp;
  const std::vector<Engine::Json> first = RunAndRead(temp.Path() / "first");
  const std::vector<Engine::Json> second = RunAndRead(temp.Path() / "second");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);

  EXPECT_EQ(Count(first, "GameAnalytics", "design_event", "path", "game_launch:"), 1);
  EXPECT_EQ(Count(first, "AppMetrica", "report_event", "name", "game_launch"), 1);
  for (const char* event : {"level_start", "level_complete"}) {
    EXPECT_EQ(Count(first, "GameAnalytics", "design_event", "path", std::string(event) + ":"), 3) << event;
    EXPECT_EQ(Count(first, "AppMetrica", "report_event", "name", event), 3) << event;
  }
  // The first load comes before the metrics service is ready; the run ends as the third
  // level-completed screen closes, which loads the fourth level.
  EXPECT_EQ(Count(first, "GameAnalytics", "design_event", "path", "level_load:"), 4);
  EXPECT_EQ(Count(first, "AppMetrica", "report_event", "name", "level_load"), 3);
  for (const char* status : {"start", "complete"})
    EXPECT_EQ(Count(first, "GameAnalytics", "progression_event", "status", status), 3) << status;
  // Attribution and activation: started and activated, and sent no game event.
  EXPECT_EQ(Count(first, "AppsFlyer", "start", "", ""), 1);
  EXPECT_EQ(Count(first, "AppsFlyer", "send_event", "", ""), 0);
  EXPECT_EQ(Count(first, "Facebook", "activate_app", "", ""), 1);
}

}  // namespace
