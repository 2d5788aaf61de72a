/*
 * Checks where asset files are looked up and whether the files the game needs are there. The asset
 * root, the working directory and one environment variable belong to the whole process, so the
 * fixture saves them before each test and restores them after it. Tests point the root at a
 * temporary folder or at the source tree, then read files or compare the required list with what
 * is on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "engine/Data/Assets.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

using Testing::TempDir;

// Puts back the root, working directory and environment the other tests expect.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Root = Assets::Root();
    m_Cwd = std::filesystem::current_path();
    // Copied into a string, because the pointer may go stale once a test changes the environment.
    if (const char* env = std::getenv("POPFALL_ASSETS")) m_Env = env;
  }
  void TearDown() override {
    Assets::SetRoot(m_Root);
    // A test may have entered a temporary folder that was removed when its body ended, so the
    // process can be in a directory that no longer exists until this line.
    std::filesystem::current_path(m_Cwd);
    if (m_Env) {
      ::setenv("POPFALL_ASSETS", m_Env->c_str(), 1);
    } else {
      ::unsetenv("POPFALL_ASSETS");
    }
  }

  std::filesystem::path m_Root;
  std::filesystem::path m_Cwd;
  // Empty when the variable was not set, so that teardown unsets it instead of leaving an empty
  // value behind.
  std::optional<std::string> m_Env;
};

TEST_F(AssetsTest, ReadsFilesUnderTheRoot) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "config");
  Testing::WriteFile(dir.Path() / "config" / "a.json", "{\"x\":1}\n");
  Assets::SetRoot(dir.Path());
  EXPECT_EQ(Assets::Root(), dir.Path());
  EXPECT_EQ(Assets::Path("config/a.json"), dir.Path() / "config" / "a.json");
  EXPECT_EQ(Assets::ReadText("config/a.json"), std::optional<std::string>("{\"x\":1}\n"));
  EXPECT_FALSE(Assets::ReadText("config/missing.json").has_value());
  EXPECT_FALSE(Assets::ReadText("config").has_value());  // a folder is not a file
}

TEST_F(AssetsTest, DefaultRootFindsTheShippedAssetsFromAnywhere) {
  // Both sides are made canonical, so links or dots in a path cannot make equal folders look
  // different.
  const auto shipped = std::filesystem::canonical(POPFALL_SOURCE_DIR "/assets");
  ::unsetenv("POPFALL_ASSETS");
  TempDir elsewhere;
  // This folder has no assets folder yet, so the lookup has to fall back to the source tree.
  std::filesystem::current_path(elsewhere.Path());
  EXPECT_EQ(std::filesystem::canonical(Assets::DefaultRoot()), shipped);

  // A working directory with its own assets folder wins over the source tree.
  std::filesystem::create_directories(elsewhere.Path() / "assets");
  EXPECT_EQ(std::filesystem::canonical(Assets::DefaultRoot()),
            std::filesystem::canonical(elsewhere.Path() / "assets"));

  ::setenv("POPFALL_ASSETS", "/somewhere/else", 1);
  // The variable wins over the working directory's own assets folder, and its text is returned as
  // written.
  EXPECT_EQ(Assets::DefaultRoot(), "/somewhere/else");
}

// The shipped list names every file the game ships under its folders, so none can go missing unseen.
TEST_F(AssetsTest, TheShippedRequiredListIsTheShippedTree) {
  const std::filesystem::path shipped = std::filesystem::path(POPFALL_SOURCE_DIR) / "assets";
  // Sets make the order of lines and of the directory walk irrelevant. The paths are relative to
  // the assets folder with forward slashes, as in the list.
  std::set<std::string> files;
  for (const char* folder : {"art", "audio", "config", "levels"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped / folder))
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(shipped).generic_string());
  std::set<std::string> listed;
  std::istringstream lines(Testing::ReadFile(shipped / Assets::k_RequiredList));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() != '#') listed.insert(line);
  EXPECT_EQ(listed, files);
  Assets::SetRoot(shipped);
  std::string error;
  EXPECT_TRUE(Assets::CheckRequired(error)) << error;
}

TEST_F(AssetsTest, CheckRequiredNamesEveryMissingFileOrTheMissingList) {
  TempDir dir;
  Assets::SetRoot(dir.Path());
  std::string error;
  // With no list there are no names to check, so the message names the list itself.
  EXPECT_FALSE(Assets::CheckRequired(error));
  EXPECT_NE(error.find(Assets::k_RequiredList), std::string::npos) << error;

  std::filesystem::create_directories(dir.Path() / "config");
  Testing::WriteFile(dir.Path() / "config/a.json", "{}");
  // The first path ends in a carriage return, which must be stripped or the existing file would be
  // reported missing. The comment and the blank line are no paths.
  Testing::WriteFile(dir.Path() / Assets::k_RequiredList,
                     "# comment\nconfig/a.json\r\nart/b.svg\n\naudio/c.wav\n");
  EXPECT_FALSE(Assets::CheckRequired(error));
  // Missing files are named in list order with one space between them.
  EXPECT_NE(error.find("art/b.svg audio/c.wav"), std::string::npos) << error;
  EXPECT_EQ(error.find("a.json"), std::string::npos) << error;
  Testing::WriteFile(dir.Path() / Assets::k_RequiredList, "config/a.json\nconfig\n");
  EXPECT_FALSE(Assets::CheckRequired(error)) << "a folder is not the file listed";
  Testing::WriteFile(dir.Path() / Assets::k_RequiredList, "config/a.json\n");
  EXPECT_TRUE(Assets::CheckRequired(error)) << error;
}

}  // namespace
}  // namespace Engine
