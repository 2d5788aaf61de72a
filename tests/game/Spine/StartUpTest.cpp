/*
 * Starts whole game worlds and checks which level becomes active and what is recorded about it: on
 * a fresh game, after a restart with stored progress, and when the configured level list is empty
 * or wrong. Each world test makes its own TestWorld, acts through preferences, configuration or a
 * game reset, then reads the outcome from the singletons and the scene. The list of active level
 * names catches a missing level as well as a second one left on. The index rule is also checked
 * alone, without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

using BrindleSDKSlim::eGameState;
using Testing::TestWorld;

// Looks at the direct children of the LevelManager object and at their own active flag, not their
// parents'. The scene must hold that object, since the result of Find is dereferenced unchecked.
std::vector<std::string> ActiveLevels(Engine::Scene& i_Scene) {
  std::vector<std::string> active;
  for (Engine::Transform* child : i_Scene.Find("LevelManager")->GetTransform().Children())
    if (child->GetGameObject().ActiveSelf()) active.push_back(child->GetGameObject().GetName());
  return active;
}

TEST(StartUp, AFreshGameLoadsTheFirstLevelInTheMergePhaseState) {
  TestWorld game;
  ASSERT_TRUE(game.ConfigLoaded()) << game.ConfigError();
  const std::string& first = GameConfig::Instance().Levels.Levels.at(0);
  EXPECT_EQ(ActiveLevels(game.Scene()), std::vector<std::string>{first});
  EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle);
  const BrindleSDKSlim::LevelData& data = LevelManager::Instance().CurrentLevelData();
  EXPECT_EQ(data.LevelName(), first);
  EXPECT_EQ(data.LevelNumber(), 1);
  EXPECT_EQ(data.LevelCount(), 1);
  StorageManager& storage = StorageManager::Instance();
  EXPECT_EQ(storage.GameLaunchCount(), 1);
  EXPECT_EQ(storage.CurrentLevel(), 1);
  EXPECT_EQ(game.Prefs().GetString("FlushDeviceConfig"), "1");
  EXPECT_EQ(BrindleSDKSlim::PoolManagerBase::Instance().PoolHolderType.size(), 6u);
  EXPECT_FALSE(Engine::Log::IsEnabled());  // the managers root switched the engine log off
}

TEST(StartUp, TheStoredLevelNumberSelectsTheLevelByModulo) {
  TestWorld game;
  const std::vector<std::string>& names = GameConfig::Instance().Levels.Levels;
  // Index 3 is read below, so fewer than four levels must stop the test here.
  ASSERT_GE(names.size(), 4u);
  // The index is (level - 1) modulo the count: with 20 levels this is level 24, and 23 % 20 = 3.
  const int levelNumber = static_cast<int>(names.size()) + 4;  // past the last level: the fourth again
  game.Prefs().SetInt("HighScoreLevel", levelNumber);
  game.Prefs().SetInt("CurrentLevelAttempts", 3);
  // The values are written before the restart so that start-up picks them up; the three stored
  // attempts are back to 0 afterwards.
  game.Restart();
  EXPECT_EQ(ActiveLevels(game.Scene()), std::vector<std::string>{names[3]});
  EXPECT_EQ(LevelManager::Instance().CurrentLevelData().LevelNumber(), levelNumber);
  EXPECT_EQ(StorageManager::Instance().CurrentLevelAttempts(), 0);
}

TEST(LevelSelection, IndexIsANonNegativeRemainder) {
  struct Row {
    int level, count, index;
  };
  // Level 0 of 3 gives -1, whose C++ remainder is -1, so it has to be lifted by 3 to reach 2. A
  // count of zero must return -1 instead of dividing.
  const std::vector<Row> table{{1, 3, 0}, {4, 3, 0},  {6, 3, 2}, {21, 20, 0},
                               {0, 3, 2}, {-1, 3, 1}, {5, 0, -1}};
  for (const Row& row : table) {
    SCOPED_TRACE(std::to_string(row.level) + " of " + std::to_string(row.count));
    EXPECT_EQ(LevelManager::LevelIndex(row.level, row.count), row.index);
  }
}

TEST(LevelSelection, NoLevelsOrAnUnknownNameEnablesNothing) {
  TestWorld game;
  // A reference into the shared configuration, so the edits below reach the game; the copy is what
  // allows the list to be put back at the end.
  std::vector<std::string>& names = GameConfig::Instance().Levels.Levels;
  const std::vector<std::string> shipped = names;
  for (const std::vector<std::string>& configured :
       {std::vector<std::string>{}, std::vector<std::string>{"Ghost"}}) {
    names = configured;
    // The reset makes the game choose a level again, now from the changed list.
    GameManager::Instance().ResetGame();
    EXPECT_TRUE(ActiveLevels(game.Scene()).empty());
    EXPECT_EQ(LevelManager::Instance().CurrentLevel(), nullptr);
    EXPECT_EQ(LevelManager::Instance().CurrentLevelData().LevelNumber(), 0);  // a fresh record
  }
  names = shipped;
}

}  // namespace
}  // namespace Popfall
