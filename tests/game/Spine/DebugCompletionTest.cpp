#include <gtest/gtest.h>

#include "engine/Input/Key.h"

#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

using Testing::TestWorld;
using Testing::TestWorldOptions;

constexpr Engine::Key k_LevelCompleteKey = Engine::Key::C;

// A development build in the first round of level 1, counting the completions it sees. Nothing
// moves the game on after a completion, as the level-completed screen waits for the player.
class DebugCompletionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Subscriptions.Add(GameManager::OnLevelCompletedEvent,
                        [this](BrindleSDKSlim::LevelData&) { ++completions; });
    GameManager::Instance().StartGame();
    GameManager::Instance().StartRound();
    game.RunFrames(1);
  }
  // What a dart does when it breaks the chest open: the board wins after its end-of-level delay.
  void ChestOpens() {
    Level* board = Level::Current();
    ASSERT_NE(board, nullptr);
    board->OpenChest();
    board->CheckWin();
  }

  TestWorld game{TestWorldOptions{true}};
  int completions = 0;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

TEST_F(DebugCompletionTest, DoesNothingWhileTheChestsWinIsOnItsWay) {
  ChestOpens();
  game.TapKey(k_LevelCompleteKey);
  EXPECT_EQ(completions, 0);
  game.RunSeconds(2.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 2);
}

TEST_F(DebugCompletionTest, EndsTheBoardsLevelSoTheChestCannotCompleteItAgain) {
  game.TapKey(k_LevelCompleteKey);
  EXPECT_EQ(completions, 1);
  ChestOpens();
  game.RunSeconds(2.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 2);
  EXPECT_EQ(StorageManager::Instance().TotalGameWins(), 1);
}

}  // namespace
}  // namespace Popfall
