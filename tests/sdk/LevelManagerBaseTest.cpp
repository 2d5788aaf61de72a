/*
 * Checks how the level manager measures play time and keeps the record of an interrupted level.
 * Tests drive the game through GameManagerBase, move a controllable clock by hand and then read
 * the LevelData or the storage. Time counts only between the start of a round and its end, without
 * revive screens and time in the background. A pause during play stores the record, and a resume
 * or the end of the level removes it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/GameFlow/LevelManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;

// One level object that is always the current one.
class SingleLevelManager : public LevelManagerBase {
 public:
  LevelBase* CurrentLevel() override { return m_Level.Get(); }

 protected:
  // The level is looked up below the manager's own object, where SetUp creates "Level A" after
  // adding this component; the lookup can succeed only once that child exists.
  void setRefs() override { m_Level = GetGameObject().GetComponentInChildren<LevelBase>(true); }

 private:
  Engine::Ref<LevelBase> m_Level;
};

class LevelClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load([](Engine::Scene& i_Scene) {
      Engine::GameObject* root = i_Scene.CreateGameObject("Managers");
      i_Scene.CreateGameObject("StorageManager", root)->AddComponent<StorageManagerBase>();
      i_Scene.CreateGameObject("RemoteSettingsManager", root)->AddComponent<RemoteSettingsManager>();
      i_Scene.CreateGameObject("GameManager", root)->AddComponent<GameManagerBase>();
      Engine::GameObject* levels = i_Scene.CreateGameObject("LevelManager");
      levels->AddComponent<SingleLevelManager>();
      i_Scene.CreateGameObject("Level A", levels)->AddComponent<LevelBase>();
    });
    world.RunFrames(1);
  }
  // Moves the clock directly, so a test can let minutes pass without running frames for them.
  void Wait(double i_Seconds) { world.Clock().Advance(i_Seconds); }
  GameManagerBase& Game() { return GameManagerBase::Instance(); }
  // Returns a reference to the live record, so a later call shows its current values and its
  // address can be compared.
  LevelData& Data() { return LevelManagerBase::Instance().CurrentLevelData(); }
  StorageManagerBase& Storage() { return StorageManagerBase::Instance(); }

  SdkTestWorld world;
};

TEST_F(LevelClockTest, CompletionReportsWholeSecondsFullProgressAndContinues) {
  Game().StartGame();
  Wait(50.0);
  Game().GameOver(false);
  Game().LevelContinue();
  // The two stretches of play add up to 90.7 s, which is reported as 90: the fraction is cut off,
  // not rounded.
  Wait(40.7);
  Game().LevelCompleted();
  EXPECT_EQ(Data().LevelDuration(), 90);
  EXPECT_EQ(Data().LevelProgress(), 100);
  EXPECT_EQ(Data().ContinueAmount(), 1);
}

TEST_F(LevelClockTest, DecliningAReviveCountsTheTimeBeforeTheFailureOnce) {
  Game().StartGame();
  Wait(30.0);
  Game().GameOver(false);
  Wait(20.0);  // on the revive screen
  // The 30 s were added at the first failure. Ending the round again must add neither the 20 s of
  // the revive screen nor the 30 s a second time.
  Game().GameOver(true);
  EXPECT_EQ(Data().LevelDuration(), 30);
}

TEST_F(LevelClockTest, AClockThatGoesBackNeverGivesANegativeDuration) {
  Game().StartGame();
  // The elapsed time would be -100 s here; it must be held at 0.
  world.Clock().Set(world.Clock().Now() - 100.0);
  Game().LevelCompleted();
  EXPECT_EQ(Data().LevelDuration(), 0);
}

TEST_F(LevelClockTest, PauseInPlaySavesTheRecordOnceAndResumeClearsIt) {
  Game().StartGame();
  Wait(12.5);
  world.World().SetApplicationFocused(false);
  world.World().SetApplicationPaused(true);  // already paused by the focus loss: nothing more
  // Losing focus alone was enough to save. The record holds 12, the whole seconds of the 12.5
  // played.
  const auto saved = Storage().OnGameClosedLevelData();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->LevelDuration(), 12);
  EXPECT_EQ(saved->LevelName(), Data().LevelName());
  EXPECT_TRUE(LevelManagerBase::Instance().PauseStatus());

  Wait(600.0);  // in the background: not play time
  // Ends the pause although the focus is still lost, and removes the stored record.
  world.World().SetApplicationPaused(false);
  EXPECT_FALSE(Storage().OnGameClosedLevelData().has_value());
  Wait(5.0);
  // 12.5 s before the pause and 5 s after it make 17.5 s, reported as 17. Counting the background
  // would give 617.
  Game().LevelCompleted();
  EXPECT_EQ(Data().LevelDuration(), 17);
}

// A record left behind would make the next launch report a level that was not interrupted.
TEST_F(LevelClockTest, TheInterruptedLevelRecordGoesWhenTheLevelEndsInTheBackgroundAndAtEveryResume) {
  // Each case runs while the application is in the background with a stored record, and must leave
  // none behind.
  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"completed", [this] { Game().LevelCompleted(); }},
      {"failed without continue", [this] { Game().GameOver(true); }},
      {"game reset", [this] { Game().ResetGame(); }},
      {"level reset", [this] { Game().ResetLevel(); }},
      {"resumed while a revive is offered",
       [this] {
         // A failure that still offers a revive keeps the record, since the round is not over; it
         // is the resume that removes it.
         Game().GameOver(false);
         EXPECT_TRUE(Storage().HasOnGameClosedLevelData());
         world.World().SetApplicationFocused(true);
       }},
  };
  for (const auto& [name, end] : cases) {
    SCOPED_TRACE(name);
    Game().StartGame();
    world.World().SetApplicationFocused(false);
    ASSERT_TRUE(Storage().HasOnGameClosedLevelData());
    end();
    EXPECT_FALSE(Storage().HasOnGameClosedLevelData());
    // Brings the application back for the cases that did not do so themselves, so the next round
    // starts unpaused.
    world.World().SetApplicationFocused(true);
    Game().ResetGame();
  }
}

TEST_F(LevelClockTest, PauseBeforeTheFirstRoundSavesNothing) {
  // The pause itself is noted, but with no round started the clock is not running and there is no
  // level to save.
  world.World().SetApplicationPaused(true);
  EXPECT_TRUE(LevelManagerBase::Instance().PauseStatus());
  EXPECT_FALSE(Storage().OnGameClosedLevelData().has_value());
  EXPECT_FALSE(LevelManagerBase::Instance().IsLevelClockRunning());
}

TEST_F(LevelClockTest, ALoadResetsContinuesAndClockButKeepsTheSameRecord) {
  // The address is kept to show that a load refills the same object, so references to the record
  // stay valid across a reset.
  LevelData* first = &Data();
  Game().StartGame();
  Game().GameOver(false);
  Game().LevelContinue();
  // Together with the continue above, this gives the load a count and a duration that are not
  // zero, so the zeros below prove a reset.
  Wait(10.0);
  Game().ResetGame();
  EXPECT_EQ(&Data(), first);
  EXPECT_EQ(LevelManagerBase::Instance().ContinueAmount(), 0);
  EXPECT_EQ(LevelManagerBase::Instance().LevelCumulativeDuration(), 0);
  EXPECT_FALSE(LevelManagerBase::Instance().IsLevelClockRunning());
  EXPECT_EQ(Data().LevelCount(), Storage().LevelsCount());
}

}  // namespace
}  // namespace BrindleSDKSlim
