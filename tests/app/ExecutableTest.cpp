// Runs the built popfall executable the way a player or CI does.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Data/Json.h"
#include "tests/support/TempDir.h"

namespace {

struct Result {
  int exitCode = -1;
  std::string out;
};

// stdout only, or stdout and stderr together.
Result RunPopfall(const std::string& i_Args, bool i_WithStderr = false) {
  const std::string command = std::string("SDL_VIDEODRIVER=dummy ") + POPFALL_BINARY_DIR "/popfall " +
                              i_Args + (i_WithStderr ? " 2>&1" : " 2>/dev/null");
  Result result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// 36 lowercase hexadecimal characters in 8-4-4-4-12 groups.
bool IsLowercaseGuid(const std::string& i_Text) {
  if (i_Text.size() != 36) return false;
  for (std::size_t i = 0; i < i_Text.size(); ++i) {
    const char c = i_Text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

class Executable : public ::testing::Test {
 protected:
  Engine::Json DumpPrefs() {
    const Result dump = RunPopfall("--dump-prefs --data-dir " + m_Dir.string());
    EXPECT_EQ(dump.exitCode, 0);
    return Engine::ParseJson(dump.out).value_or(Engine::Json());
  }
  Engine::Testing::TempDir m_Temp;
  std::filesystem::path m_Dir = m_Temp.Path() / "data";  // made by the game itself
};

TEST_F(Executable, HeadlessFramesExitZeroAndBadOptionsExitTwo) {
  EXPECT_EQ(RunPopfall("--headless --frames 60 --data-dir " + m_Dir.string()).exitCode, 0);
  EXPECT_EQ(RunPopfall("--no-such-option").exitCode, 2);
}

// Warnings are for things that are wrong: the shipped game starts without one.
TEST_F(Executable, AShippedStartPrintsNothing) {
  const Result run = RunPopfall("--headless --frames 120 --data-dir " + m_Dir.string(), true);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(Executable, LaunchesAreCountedUnderOneInstallationId) {
  ASSERT_EQ(RunPopfall("--headless --frames 5 --data-dir " + m_Dir.string()).exitCode, 0);
  const Engine::Json first = DumpPrefs();
  EXPECT_EQ(first.value("GameLaunchCount", 0), 1);
  const std::string id = first.value("InstallationID", "");
  EXPECT_TRUE(IsLowercaseGuid(id)) << id;

  ASSERT_EQ(RunPopfall("--headless --frames 5 --data-dir " + m_Dir.string()).exitCode, 0);
  const Engine::Json second = DumpPrefs();
  EXPECT_EQ(second.value("GameLaunchCount", 0), 2);
  EXPECT_EQ(second.value("InstallationID", ""), id);
}

TEST_F(Executable, AutoplayWinsThreeLevelsTheSameWayEachRun) {
  const std::string args = "--headless --autoplay --levels 3 --seed 1 --data-dir ";
  const Result first = RunPopfall(args + m_Dir.string());
  ASSERT_EQ(first.exitCode, 0);
  const Engine::Json prefs = DumpPrefs();
  EXPECT_EQ(prefs.value("HighScoreLevel", 0), 4);
  EXPECT_TRUE(Engine::ParseJson(prefs.value("DartData", "")).has_value());

  std::filesystem::remove_all(m_Dir);
  const Result second = RunPopfall(args + m_Dir.string());
  EXPECT_EQ(second.out, first.out);
  int lines = 0;
  for (std::size_t at = 0; (at = first.out.find("completed rounds=", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 3) << first.out;
  EXPECT_EQ(first.out.rfind("level 1 completed rounds=", 0), 0u) << first.out;
}

// A broken shipped file stops the game with a message naming the file and the field.
TEST_F(Executable, ABrokenAssetNamesTheFileAndFieldAndExitsOne) {
  const struct {
    const char* file;
    const char* text;
    const char* field;
  } cases[] = {
      {"config/GameConfig.json", "{\"GamePlay\": {\"StartMoney\": \"lots\"}}", "StartMoney"},
      {"levels/level_01.json", "{\"Name\": 7}", "Name"},
  };
  for (const auto& broken : cases) {
    const auto assets = m_Dir / "assets";
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets);
    std::filesystem::copy(POPFALL_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    FILE* f = std::fopen((assets / broken.file).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(broken.text, f);
    std::fclose(f);
    const Result run = RunPopfall(
        "--headless --frames 5 --assets " + assets.string() + " --data-dir " + (m_Dir / "data").string(),
        true);
    EXPECT_EQ(run.exitCode, 1) << broken.file;
    EXPECT_NE(run.out.find(std::filesystem::path(broken.file).filename().string()), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(broken.field), std::string::npos) << run.out;
  }
}

}  // namespace
