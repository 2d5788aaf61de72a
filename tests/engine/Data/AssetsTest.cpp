#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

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
    if (const char* env = std::getenv("POPFALL_ASSETS")) m_Env = env;
  }
  void TearDown() override {
    Assets::SetRoot(m_Root);
    std::filesystem::current_path(m_Cwd);
    if (m_Env) {
      ::setenv("POPFALL_ASSETS", m_Env->c_str(), 1);
    } else {
      ::unsetenv("POPFALL_ASSETS");
    }
  }

  std::filesystem::path m_Root;
  std::filesystem::path m_Cwd;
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
  const auto shipped = std::filesystem::canonical(POPFALL_SOURCE_DIR "/assets");
  ::unsetenv("POPFALL_ASSETS");
  TempDir elsewhere;
  std::filesystem::current_path(elsewhere.Path());
  EXPECT_EQ(std::filesystem::canonical(Assets::DefaultRoot()), shipped);

  // A working directory with its own assets folder wins over the source tree.
  std::filesystem::create_directories(elsewhere.Path() / "assets");
  EXPECT_EQ(std::filesystem::canonical(Assets::DefaultRoot()),
            std::filesystem::canonical(elsewhere.Path() / "assets"));

  ::setenv("POPFALL_ASSETS", "/somewhere/else", 1);
  EXPECT_EQ(Assets::DefaultRoot(), "/somewhere/else");
}

}  // namespace
}  // namespace Engine
