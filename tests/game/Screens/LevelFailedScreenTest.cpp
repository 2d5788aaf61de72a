/*
 * Drives the level-failed screen through the running game: a failure raised on GameManager opens
 * it, and a tap on it reloads the same level. The first test counts OnGameReset raises around that
 * tap. The second presses the development keys and compares which of the two end screens opened.
 */
#include <gtest/gtest.h>

#include "engine/Input/Key.h"
#include "engine/UI/Text.h"
#include "game/GameFlow/GameManager.h"
#include "game/Screens/Screen_LevelFailed.h"
#include "game/Storage/StorageManager.h"
#include "tests/game/Screens/ScreensWorld.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall::Testing {
namespace {

using BrindleSDKSlim::eGameState;

constexpr const char* k_Failed = GameManager::k_LevelFailedScreen;
constexpr const char* k_ReviveName = GameManager::k_ReviveScreen;

TEST(LevelFailedScreenTest, TapToRestartReloadsTheLevelOnce) {
  ScreensWorld world;
  world.Start();
  StorageManager::Instance().SetCurrentLevel(3);
  GameManager::Instance().ResetGame();
  world.RunFrames(2);
  int resets = 0;
  // Declared after the counter its handler writes to, so it is destroyed before that counter.
  Engine::SubscriptionSet subscriptions;
  subscriptions.Add(GameManager::OnGameReset, [&resets] { ++resets; });

  GameManager::Instance().SimulateLevelFailed();  // what the "Level Failed" key does
  world.RunSeconds(0.5);
  ASSERT_TRUE(ScreensWorld::IsOpen(k_Failed));
  auto* screen = MenuManager::Instance().GetMenuScreen<Screen_LevelFailed>();
  EXPECT_EQ(screen->LevelNumber()->GetText(), "关卡3");
  const int resetsBefore = resets;  // the key starts a fresh round of the level first

  world.Tap(k_Failed, "Tap To Restart");
  world.Pointer().Tap(ScreensWorld::CentreOf(*screen->TapToRestart()));  // a second, late tap
  world.RunFrames(20);
  // Counted from resetsBefore, so the two taps together may raise a single reset.
  EXPECT_EQ(resets - resetsBefore, 1);
  EXPECT_FALSE(ScreensWorld::IsOpen(k_Failed));
  EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
  EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle);
  // A failed level is replayed: the stored level stays at 3.
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 3);
  EXPECT_TRUE(ScreensWorld::IsOpen(MenuManager::k_Welcome));
}

// The development shortcuts are the only way to lose a level: V offers the revive, F does not.
TEST(LevelFailedScreenTest, TheDevelopmentKeysOpenTheReviveAndTheFailedScreens) {
  // Each row also names the screen that must stay closed, so a key that opened both would fail.
  struct Case {
    Engine::Key key;
    const char* opens;
    const char* staysClosed;
    eGameState state;
  };
  for (const Case& c : {Case{Engine::Key::V, k_ReviveName, k_Failed, eGameState::GamePreOver},
                        Case{Engine::Key::F, k_Failed, k_ReviveName, eGameState::GameOver}}) {
    // A new world for each key, so the state left by V cannot carry over into the F case.
    TestWorld dev(TestWorldOptions{true});
    dev.TapKey(c.key);
    dev.RunSeconds(0.5);
    EXPECT_EQ(GameManager::Instance().GameState, c.state) << c.opens;
    EXPECT_TRUE(MenuManager::Instance().IsScreenOpened(c.opens)) << c.opens;
    EXPECT_FALSE(MenuManager::Instance().IsScreenOpened(c.staysClosed)) << c.opens;
  }
}

}  // namespace
}  // namespace Popfall::Testing
