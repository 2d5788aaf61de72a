/*
 * Plays the revive offer to each of its ends: the countdown running out, a video closed early, a
 * video watched, and a reset while the video plays. FailedLevel brings the game to the offer and
 * counts OnLevelContinue and OnGameReset, which tell a revived level from one given up. The tests
 * then move time on and read the countdown, the counts and the game state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include "sdk/Ads/AdsManagerBase.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Screens/Screen_LevelFailedwithRevive.h"
#include "sdk/Ads/StandIn/StandInMediationSettings.h"
#include "tests/game/Screens/ScreensWorld.h"

namespace Popfall::Testing {
namespace {

using BrindleSDKSlim::eGameState;
using BrindleSDKSlim::StandInFormatSettings;

constexpr const char* k_Revive = GameManager::k_ReviveScreen;

// A level failed with a continue offered (what the "Level Failed With Revive" key does) in a
// round, counting continues and resets.
class FailedLevel {
 public:
  // The video settings are changed before the world starts. The wait for a loaded video comes
  // before the round, so the revive button has one to show, and it ends after 3600 frames at the
  // latest.
  explicit FailedLevel(const std::function<void(StandInFormatSettings&)>& i_Videos = {}) {
    if (i_Videos) i_Videos(BrindleSDKSlim::StandInMediationSettings::Instance().Rewarded);
    world.Start();
    m_Subscriptions.Add(GameManager::OnGameReset, [this] { ++resets; });
    m_Subscriptions.Add(GameManager::OnLevelContinue, [this] { ++continues; });
    // The ads start and the first rewarded video loads.
    for (int frame = 0; frame < 60 * 60 && !BrindleSDKSlim::AdsManagerBase::Instance().IsRewardVideoLoaded(); ++frame)
      world.RunFrames(1);
    GameManager::Instance().StartGame();
    GameManager::Instance().StartRound();
    world.RunFrames(2);
    // Cleared just before the failure, so resets raised during start-up do not count.
    resets = 0;
    GameManager::Instance().SimulateLevelFailedWithRevive();
    screen = MenuManager::Instance().GetMenuScreen<Screen_LevelFailedwithRevive>();
  }

  std::string Countdown() const { return screen->ReviveTime()->GetText(); }
  void TapRevive() { world.Tap(k_Revive, "Revive Button"); }

  ScreensWorld world;
  Screen_LevelFailedwithRevive* screen = nullptr;
  int resets = 0;
  int continues = 0;

 private:
  // Declared last and so destroyed first, before the counters its handlers write to.
  Engine::SubscriptionSet m_Subscriptions;
};

TEST(ReviveScreenTest, TheCountdownPopsEachSecondAndGivesTheLevelUpAtZero) {
  FailedLevel play;
  ASSERT_EQ(GameManager::Instance().GameState, eGameState::GamePreOver);
  EXPECT_EQ(play.Countdown(), "10");
  EXPECT_FLOAT_EQ(play.screen->RVCircle()->fillAmount, 1.f);
  // Of 10 s about 8.95 are left: the text rounds up to 9, and the fill of about 0.895 lies within
  // the tolerance around 0.9.
  play.world.RunSeconds(1.05);
  EXPECT_EQ(play.Countdown(), "9");
  EXPECT_NEAR(play.screen->RVCircle()->fillAmount, 0.9f, 0.02f);
  EXPECT_GT(play.screen->ReviveTime()->GetTransform().LocalScale().x, 1.f) << "the new number pops";
  // Now 9.55 s in, the last 0.45 s still read as 1 and nothing has been reset; the next second
  // passes zero.
  play.world.RunSeconds(8.5);
  EXPECT_EQ(play.Countdown(), "1");
  EXPECT_EQ(play.resets, 0);
  play.world.RunSeconds(1.0);
  // Given up: without the level-failed screen after the revive screen, the level reloads at once.
  EXPECT_EQ(play.resets, 1);
  EXPECT_EQ(play.continues, 0);
  EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle);
  play.world.RunSeconds(1.0);
  EXPECT_FALSE(ScreensWorld::IsOpen(k_Revive));
  EXPECT_FALSE(ScreensWorld::IsOpen(GameManager::k_LevelFailedScreen));
}

TEST(ReviveScreenTest, AVideoPausesTheCountdownAndAFailedOneResumesItWhereItStopped) {
  FailedLevel play([](StandInFormatSettings& i_Videos) {
    i_Videos.Outcome = StandInFormatSettings::eOutcome::CloseEarly;
    i_Videos.CloseEarlyAfter = 3.f;
  });
  play.world.RunSeconds(2.0);
  play.TapRevive();
  // Read after the tap, so this is the value at which the countdown was paused, about 8 s.
  const float left = play.screen->CurrReviveDuration();
  play.world.RunSeconds(2.0);
  EXPECT_FLOAT_EQ(play.screen->CurrReviveDuration(), left) << "paused while the video runs";
  // That makes 3.5 s since the tap, half a second past the early close at 3 s, so the countdown
  // has already moved below the paused value.
  play.world.RunSeconds(1.5);  // closed early: no revive
  EXPECT_EQ(play.continues, 0);
  EXPECT_TRUE(play.screen->IsCountdownRunning());
  EXPECT_LT(play.screen->CurrReviveDuration(), left);
  // Longer than what is left, so the countdown surely reaches zero and gives the level up.
  play.world.RunSeconds(left + 0.5);
  EXPECT_EQ(play.continues, 0);
  EXPECT_EQ(play.resets, 1);
}

TEST(ReviveScreenTest, AWatchedVideoRevivesTheLevelAndItsRoundGoesOn) {
  FailedLevel play;
  play.world.RunSeconds(1.0);
  play.TapRevive();
  play.world.RunSeconds(8.0);
  EXPECT_EQ(play.continues, 1);
  EXPECT_EQ(play.resets, 0);
  EXPECT_EQ(GameManager::Instance().GameState, eGameState::Playing);
  EXPECT_FALSE(ScreensWorld::IsOpen(k_Revive));
  EXPECT_TRUE(ScreensWorld::IsOpen(MenuManager::k_Gameplay));
  // Longer than the whole 10 s countdown: if it were still running, it would have reset the level
  // by now.
  play.world.RunSeconds(12.0);
  EXPECT_EQ(play.resets, 0) << "the countdown is gone with the revive";
}

// The level was given up while the video played: its reward revives nothing.
TEST(ReviveScreenTest, ARevivalAfterTheLevelWasGivenUpIsIgnored) {
  FailedLevel play;
  play.world.RunSeconds(1.0);
  play.TapRevive();
  play.world.RunSeconds(1.0);
  GameManager::Instance().ResetGame();  // the "Reset Game" key
  // The same 8 s in which the test above saw the video finish and revive the level.
  play.world.RunSeconds(8.0);
  EXPECT_EQ(play.continues, 0);
  EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle);
  EXPECT_FALSE(ScreensWorld::IsOpen(k_Revive));
}

}  // namespace
}  // namespace Popfall::Testing
