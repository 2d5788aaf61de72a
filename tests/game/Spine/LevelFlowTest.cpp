/*
 * Follows the level number through play, completion, reset and relaunch. The tests drive
 * GameManager through its states, then compare the stored progress with the level object that is
 * active in the scene. Completing a level raises the stored number at once, but the scene changes
 * only at the reset. Restarting the test world stands for closing and launching the game, so what
 * is still there afterwards came from storage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

using BrindleSDKSlim::eGameState;
using BrindleSDKSlim::LevelData;
using Testing::TestWorld;
using Testing::TestWorldOptions;

// The shipped name of the n-th level (1-based).
const std::string& LevelName(int i_Number) {
  // The number must be at least 1. For 0 the subtraction gives -1, which becomes a huge index, and
  // at throws instead of reading outside the list.
  return GameConfig::Instance().Levels.Levels.at(static_cast<std::size_t>(i_Number - 1));
}

// Find has to return inactive objects as well, since callers also ask about levels that are
// switched off.
bool IsActive(TestWorld& i_Game, int i_Number) {
  return i_Game.Scene().Find(LevelName(i_Number))->ActiveSelf();
}

TEST(LevelFlow, ACompletedLevelAdvancesTheLevelNumberAndTheResetLoadsTheNextLevel) {
  TestWorld game;
  GameManager& manager = GameManager::Instance();
  manager.StartMergeMenu();
  EXPECT_TRUE(manager.IsMergeMenu());
  manager.StartGame();
  manager.StartRound();
  EXPECT_FALSE(manager.IsMergeMenu());
  game.RunSeconds(2.0);
  manager.LevelCompleted();
  EXPECT_EQ(manager.GameState, eGameState::Finished);
  StorageManager& storage = StorageManager::Instance();
  EXPECT_EQ(storage.CurrentLevel(), 2);
  EXPECT_EQ(storage.HighScoreLevel(), 2);
  EXPECT_EQ(storage.TotalGameWins(), 1);
  // The two seconds run above are the duration recorded for the level just played.
  EXPECT_EQ(LevelManager::Instance().CurrentLevelData().LevelDuration(), 2);

  manager.ResetGame();
  EXPECT_EQ(manager.GameState, eGameState::Idle);
  // The switch from level 1 to level 2 is checked only after the reset, which is what loads the
  // level for the stored number.
  EXPECT_FALSE(IsActive(game, 1));
  EXPECT_TRUE(IsActive(game, 2));
  EXPECT_EQ(LevelManager::Instance().CurrentLevelData().LevelNumber(), 2);
  EXPECT_EQ(LevelManager::Instance().CurrentLevelData().LevelCount(), 2);

  game.Restart();
  EXPECT_TRUE(IsActive(game, 2));
  EXPECT_EQ(StorageManager::Instance().TotalGameWins(), 1);
}

// The last level number completes into itself and loads again; one stored beyond it is damaged
// and the game starts from the first level, instead of wrapping past the integer range.
TEST(LevelFlow, TheLevelNumberNeverWrapsPastItsLimit) {
  constexpr int k_Last = BrindleSDKSlim::StorageManagerBase::k_MaxLevelNumber;
  // The first pair is the largest 32-bit integer, which is beyond the limit and must fall back to
  // 1; the second is the limit itself, which must be kept.
  for (const auto& [stored, expected] :
       {std::pair{2147483647LL, 1}, std::pair{static_cast<long long>(k_Last), k_Last}}) {
    SCOPED_TRACE(stored);
    TestWorld game(TestWorldOptions{.developmentBuild = false, .start = false});
    // Written before StartGame, so the start-up finds this number in the preferences.
    game.Prefs().SetInt("HighScoreLevel", stored);
    game.StartGame();
    GameManager& manager = GameManager::Instance();
    StorageManager& storage = StorageManager::Instance();
    EXPECT_EQ(storage.CurrentLevel(), expected);
    manager.StartGame();
    manager.LevelCompleted();
    // From 1 the completion gives 2, while from the limit it stays at the limit. Adding 1LL makes
    // the sum 64 bits wide, so the expected value itself cannot overflow.
    EXPECT_EQ(storage.CurrentLevel(), std::min(expected + 1LL, static_cast<long long>(k_Last)));
    manager.ResetGame();
    EXPECT_EQ(manager.GameState, eGameState::Idle);
    const int index = LevelManager::LevelIndex(storage.CurrentLevel(),
                                               static_cast<int>(GameConfig::Instance().Levels.Levels.size()));
    // LevelIndex counts from 0 and IsActive from 1, hence the added one.
    EXPECT_TRUE(IsActive(game, index + 1));
  }
}

// Two StartRound calls must give two round events, yet the level may count as started only once,
// even with a return to the merge menu between them.
TEST(LevelFlow, StartingARoundWhilePlayingOnlyRaisesTheRoundEvent) {
  TestWorld game;
  int rounds = 0;
  int starts = 0;
  Engine::SubscriptionSet subs;
  subs.Add(GameManager::OnRoundStarted, [&] { ++rounds; });
  subs.Add(GameManager::OnLevelStarted, [&] { ++starts; });
  GameManager::Instance().StartGame();
  GameManager::Instance().StartRound();
  GameManager::Instance().StartMergeMenu();
  GameManager::Instance().StartRound();  // a later press of the start button
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(starts, 1);
}

class InterruptedLevelTest : public ::testing::Test {
 protected:
  // Launches again and records the interrupted-level reports of that start-up.
  std::vector<LevelData> RelaunchAndCollectReports() {
    // Restarts without starting the game, so that the subscription below is in place before the
    // start-up raises its reports.
    game.Restart(false);
    std::vector<LevelData> reports;
    Engine::SubscriptionSet sub;
    sub.Add(GameManager::OnGameAwakeAfterGameClosed, [&](LevelData& i_Data) { reports.push_back(i_Data); });
    game.StartGame();
    return reports;
  }

  TestWorld game;
};

TEST_F(InterruptedLevelTest, AGameClosedInPlayIsReportedOnceAtTheNextStart) {
  GameManager::Instance().StartGame();
  game.RunSeconds(5.0);
  game.World().SetApplicationPaused(true);  // goes to the background and is killed there

  const std::vector<LevelData> reports = RelaunchAndCollectReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].LevelName(), LevelName(1));
  EXPECT_EQ(reports[0].LevelDuration(), 5);
  EXPECT_EQ(StorageManager::Instance().TotalAttempts(), 1);
  // The fallback "x" shows that the key still exists and was emptied: a removed key would return
  // "x".
  EXPECT_EQ(game.Prefs().GetString("OnGameClosedLevelData", "x"), "");

  // The second relaunch finds the emptied record, so neither a report nor another attempt is
  // added.
  EXPECT_TRUE(RelaunchAndCollectReports().empty());
  EXPECT_EQ(StorageManager::Instance().TotalAttempts(), 1);
}

TEST_F(InterruptedLevelTest, ResumingInPlayClearsTheRecord) {
  GameManager::Instance().StartGame();
  // Losing focus during play and regaining it must leave nothing to report, as the player came
  // back.
  game.World().SetApplicationFocused(false);
  game.World().SetApplicationFocused(true);
  EXPECT_TRUE(RelaunchAndCollectReports().empty());
}

TEST_F(InterruptedLevelTest, ACorruptRecordIsTreatedAsNoneAndLosesNothingElse) {
  // The record breaks off in the middle of a string, as if writing it was cut short. The coins and
  // the level beside it must still load.
  game.Prefs().SetString("OnGameClosedLevelData", "{\"m_LevelName\":\"Lev");
  game.Prefs().SetInt("Coin", 1234);
  game.Prefs().SetInt("HighScoreLevel", 3);
  EXPECT_TRUE(RelaunchAndCollectReports().empty());
  EXPECT_EQ(StorageManager::Instance().TotalAttempts(), 0);
  EXPECT_EQ(StorageManager::Instance().CoinsAmount(), 1234);
  EXPECT_TRUE(IsActive(game, 3));
  EXPECT_EQ(game.Prefs().GetString("OnGameClosedLevelData", "x"), "");
}

TEST(DeveloperKeys, ShortcutKeysDriveTheGameLoopOnlyInADevelopmentBuild) {
  {
    // The inner scope ends this world before the development one is created, so the two never
    // exist together.
    TestWorld release;
    release.TapKey(Engine::Key::C);
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle);
  }
  // The positional true sets developmentBuild, the first option.
  TestWorld dev(TestWorldOptions{true});
  dev.TapKey(Engine::Key::C);  // "Level Complete"
  EXPECT_EQ(GameManager::Instance().GameState, eGameState::Finished);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 2);
  // Moves the stored level from 2 to 3, and the Left key below goes back to 2, with the scene
  // following each time.
  dev.TapKey(Engine::Key::Right);  // "Next Level"
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
  EXPECT_TRUE(IsActive(dev, 3));
  dev.TapKey(Engine::Key::Left);  // "Previous Level"
  EXPECT_TRUE(IsActive(dev, 2));
  dev.TapKey(Engine::Key::F);  // "Level Failed": not playing, so reset, start, fail without continue
  EXPECT_EQ(GameManager::Instance().GameState, eGameState::GameOver);
  EXPECT_EQ(StorageManager::Instance().CurrentLevelAttempts(), 1);
}

}  // namespace
}  // namespace Popfall
