/*
 * Checks when a named shortcut runs its action. The fixture installs a config whose debug switch
 * the tests set, and Dispatch binds recording actions to the ShortcutsManager and triggers a list
 * of names. Running an action takes both a development build, chosen in the world options, and
 * debug mode in the config. The last test drops the recorders and lets the real game manager bind
 * its own actions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sdk/Config/GameConfigBase.h"
#include "sdk/Tools/ShortcutsActionsBase.h"
#include "sdk/Tools/ShortcutsManager.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;
using A = ShortcutsActionsBase;

// The config is installed as a plain pointer to a fixture member, so TearDown uninstalls it before
// the member is destroyed.
class ShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameConfigBase::OnAssetInstalled(&config); }
  void TearDown() override { GameConfigBase::OnAssetInstalled(nullptr); }

  // Binds recording actions and returns what each name ran.
  std::vector<std::string> Dispatch(const std::vector<std::optional<std::string_view>>& i_Names) {
    std::vector<std::string> ran;
    // Makes one closure per label, so the returned list shows both which actions ran and in what
    // order.
    auto record = [&ran](const char* i_Name) { return [&ran, i_Name] { ran.push_back(i_Name); }; };
    ShortcutsManager& shortcuts = ShortcutsManager::Instance();
    shortcuts.SetGameManagerShortcutsEvents(record("completed"), record("revive"), record("failed"),
                                            record("prev"), record("next"), record("reset level"),
                                            record("reset game"));
    for (const auto& name : i_Names) shortcuts.TriggerShortcut(name);
    return ran;
  }

  GameConfigBase config;
};

TEST_F(ShortcutsTest, NamesDispatchExactlyInADevelopmentBuildWithDebugMode) {
  // The empty braces leave the data directory empty, which keeps the store in memory; true marks a
  // development build.
  SdkTestWorld world({{}, true});
  config.Debug.m_DebugMode = true;
  // Eleven names go in and seven labels come out. The missing name, the lowercase spelling, the
  // unknown name and OpenGameConfig add nothing to the list.
  const std::vector<std::string> ran =
      Dispatch({A::LevelComplete, A::LevelFailedWithRevive, A::LevelFailed, A::PrevLevel, A::NextLevel,
                A::ResetLevel, A::ResetGame, std::nullopt, "level complete", "Undefined", A::OpenGameConfig});
  const std::vector<std::string> expected{"completed", "revive",      "failed",    "prev",
                                          "next",      "reset level", "reset game"};
  EXPECT_EQ(ran, expected);
}

TEST_F(ShortcutsTest, InertInAReleaseBuildOrWithoutDebugMode) {
  {
    // Debug mode is on here, so the build flag alone blocks the actions. The block ends this world
    // before the next one starts, where the two conditions swap roles.
    SdkTestWorld release({{}, false});
    config.Debug.m_DebugMode = true;
    EXPECT_TRUE(Dispatch({A::LevelComplete, A::ResetGame}).empty());
  }
  SdkTestWorld dev({{}, true});
  config.Debug.m_DebugMode = false;
  EXPECT_TRUE(Dispatch({A::LevelComplete, A::ResetGame}).empty());
  EXPECT_FALSE(config.Debug.ShowGameLoopButtons());
}

TEST_F(ShortcutsTest, ToggleGameLoopButtonsFlipsTheSwitch) {
  SdkTestWorld world({{}, true});
  config.Debug.m_DebugMode = true;
  // This action is not among the seven bound ones; the manager handles it itself, so the effect
  // shows in the config and not in the returned list.
  Dispatch({A::ToggleGameLoopButtons});
  EXPECT_TRUE(config.Debug.ShowGameLoopButtons());
  Dispatch({A::ToggleGameLoopButtons});
  EXPECT_FALSE(config.Debug.m_ShowGameLoopButtons);
}

TEST_F(ShortcutsTest, ActionsExistFromTheGameManagersEnableToTheShortcutManagersDisable) {
  SdkTestWorld world({{}, true});
  config.Debug.m_DebugMode = true;
  // There is no scene object yet, so the lookup creates a manager with nothing bound. The load
  // below brings its own, which is why the manager is looked up again afterwards.
  ShortcutsManager& shortcuts = ShortcutsManager::Instance();
  shortcuts.TriggerShortcut(A::ResetGame);  // nothing bound yet: nothing happens

  world.Load(&Testing::BuildSdkManagers);
  world.RunFrames(1);
  int resets = 0;
  Engine::SubscriptionSet sub;
  sub.Add(GameManagerBase::OnGameReset, [&] { ++resets; });
  ShortcutsManager::Instance().TriggerShortcut(A::ResetGame);
  EXPECT_EQ(resets, 1);
  ShortcutsManager::Instance().TriggerShortcut(A::LevelComplete);  // from Idle: reset, start, complete
  EXPECT_EQ(GameManagerBase::Instance().GameState, eGameState::Finished);
  // One reset came from the shortcut above, and completing a level from Idle adds the second.
  EXPECT_EQ(resets, 2);

  ShortcutsManager::Instance().SetEnabled(false);
  // Enabling the shortcut manager again does not bring the actions back, since the game manager
  // binds them when it is enabled itself.
  ShortcutsManager::Instance().SetEnabled(true);
  ShortcutsManager::Instance().TriggerShortcut(A::ResetGame);
  EXPECT_EQ(resets, 2);  // disabling cleared the action
}

}  // namespace
}  // namespace BrindleSDKSlim
