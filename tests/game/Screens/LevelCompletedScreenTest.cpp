#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Screens/HudTemplate.h"
#include "game/Screens/ScreenTemplates.h"
#include "game/Screens/Screen_LevelCompleted.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/RV/Button_ClaimMoney_RV_1.h"
#include "sdk/Ads/RV/ExtendedButton_RV.h"
#include "sdk/Ads/StandIn/StandInMediationSettings.h"
#include "sdk/Menus/Buttons/ExtendedButton_FadeAnim.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"
#include "sdk/Menus/Tweens/Rotator.h"
#include "tests/game/Screens/ScreensWorld.h"

namespace Popfall::Testing {
namespace {

using BrindleSDKSlim::eGameState;
using BrindleSDKSlim::StandInFormatSettings;
using Outcome = StandInFormatSettings::eOutcome;

constexpr const char* k_Screen = GameManager::k_LevelCompletedScreen;
constexpr int k_Reward = Screen_LevelCompleted::k_MoneyToReceive;

ControlLevel ChestLevel() {
  ControlLevel level;
  level.balloons.push_back({{2.f, -6.f, 0.f}, 1.f});
  level.chest = Engine::Vector3(0.f, -16.f, 0.f);
  return level;
}

int Coins() { return StorageManager::Instance().CoinsAmount(); }
int HudSortingOrder() { return BrindleSDKSlim::HUDManagerBase::Instance().HUDCanvas()->sortingOrder; }

// The first level won by its chest, on the level-completed screen, with the stand-in's rewarded
// videos as the test sets them; counts the game resets and the amounts the money takes.
class WonLevel {
 public:
  explicit WonLevel(const std::function<void(StandInFormatSettings&)>& i_Videos = {}) {
    if (i_Videos) i_Videos(BrindleSDKSlim::StandInMediationSettings::Instance().Rewarded);
    world.Start();
    m_Subscriptions.Add(GameManager::OnGameReset, [this] { ++resets; });
    // The ads start and the first rewarded video loads.
    for (int frame = 0; frame < 60 * 60 && !BrindleSDKSlim::AdsManagerBase::Instance().IsRewardVideoLoaded(); ++frame)
      world.RunFrames(1);
    GameManager::Instance().StartGame();
    GameManager::Instance().StartRound();
    world.RunFrames(2);
    Level::Current()->OpenChest();
    Level::Current()->CheckWin();
    // The board wins two seconds of real time after the chest; the screen then fades in.
    for (int frame = 0; frame < 60 * 4 && !ScreensWorld::IsOpen(k_Screen); ++frame) world.RunFrames(1);
    screen = MenuManager::Instance().GetMenuScreen<Screen_LevelCompleted>();
    coinsAtWin = Coins();
  }

  BrindleSDKSlim::Button_ClaimMoney_RV_1& Claim() { return *screen->ClaimRV(); }

  // Puts the needle at an angle of the dial and holds it there.
  void AimNeedle(float i_Degrees) {
    Claim().RewardArrowRotator()->PauseAnimation();
    Claim().RewardArrow()->SetLocalEulerAngles({0.f, 0.f, i_Degrees});
    world.RunFrames(1);
  }

  void TapClaim() { world.Tap(k_Screen, "RV Button"); }
  void TapNoThanks() { world.Tap(k_Screen, "No Thanks Button"); }

  // Runs until the next level has loaded (at most i_Seconds), noting each amount the money took.
  void RunToTheNextLevel(double i_Seconds = 15.0) {
    for (int frame = 0; frame < static_cast<int>(i_Seconds * 60.0) && resets == 0; ++frame) {
      world.RunFrames(1);
      amounts.insert(Coins());
    }
  }

  ScreensWorld world{ChestLevel()};
  Screen_LevelCompleted* screen = nullptr;
  int resets = 0;
  int coinsAtWin = 0;
  std::set<int> amounts;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

TEST(LevelCompletedScreenTest, NoThanksPaysTheRewardCoinByCoinThenTheNextLevelLoads) {
  WonLevel play;
  ASSERT_EQ(GameManager::Instance().GameState, eGameState::Finished);
  ASSERT_TRUE(ScreensWorld::IsOpen(k_Screen));
  EXPECT_EQ(play.screen->LevelNumber()->GetText(), "关卡1");
  EXPECT_EQ(play.Claim().m_MoneyToReceivedRV() % k_Reward, 0);
  EXPECT_FALSE(ScreensWorld::IsOpen(MenuManager::k_Welcome));
  EXPECT_GT(HudSortingOrder(), k_ScreensSortingOrder) << "the money counter is not under the screen's dim";

  play.world.RunSeconds(1.0);  // "No Thanks" has not shown yet: a tap does nothing
  play.TapNoThanks();
  play.world.RunSeconds(0.5);
  EXPECT_EQ(Coins(), play.coinsAtWin);
  EXPECT_FALSE(play.screen->IsResolved());

  play.world.RunSeconds(2.0);
  ASSERT_TRUE(play.screen->NoThanks()->IsInteractable());
  play.TapNoThanks();
  play.TapNoThanks();  // a second tap pays nothing more
  EXPECT_TRUE(ScreensWorld::IsOpen(k_Screen)) << "open until the coins have landed";
  play.RunToTheNextLevel();
  EXPECT_EQ(play.resets, 1);
  EXPECT_EQ(Coins(), play.coinsAtWin + k_Reward);
  EXPECT_GT(play.amounts.size(), 2u) << "the coins land one by one";
  EXPECT_EQ(*play.amounts.rbegin(), play.coinsAtWin + k_Reward);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 2);
  EXPECT_EQ(BrindleSDKSlim::HUDManagerBase::Instance().LevelText()->GetText(), "关卡2");
  EXPECT_EQ(HudSortingOrder(), k_HudSortingOrder);
  play.world.RunSeconds(2.0);
  EXPECT_EQ(play.resets, 1);
  EXPECT_EQ(Coins(), play.coinsAtWin + k_Reward);
  EXPECT_TRUE(ScreensWorld::IsOpen(MenuManager::k_Welcome));
}

// Each sector of the dial multiplies the reward where the needle stopped at the press. "No Thanks"
// stays blocked while the video runs, so the reward is paid once.
TEST(LevelCompletedScreenTest, AWatchedClaimVideoPaysTheRewardTimesTheNeedlesSectorOnce) {
  struct Case {
    float degrees;
    int multiplier;
  };
  for (const Case& c : {Case{40.f, 2}, Case{0.f, 3}, Case{-40.f, 4}}) {
    SCOPED_TRACE(c.multiplier);
    WonLevel play;
    play.AimNeedle(c.degrees);
    EXPECT_EQ(play.Claim().m_MoneyToReceivedRV(), k_Reward * c.multiplier);
    play.TapClaim();
    play.Claim().RewardArrow()->SetLocalEulerAngles({0.f, 0.f, 55.f});  // moved after the press
    play.world.RunSeconds(3.5);  // the video still runs, "No Thanks" would have shown by now
    play.TapNoThanks();
    EXPECT_EQ(Coins(), play.coinsAtWin);
    play.RunToTheNextLevel();
    EXPECT_EQ(play.resets, 1);
    EXPECT_EQ(Coins(), play.coinsAtWin + k_Reward * c.multiplier);
    play.world.RunSeconds(2.0);
    EXPECT_EQ(play.resets, 1);
    EXPECT_EQ(Coins(), play.coinsAtWin + k_Reward * c.multiplier);
  }
}

// A video that ends without its reward pays nothing and hands the choice back at once.
TEST(LevelCompletedScreenTest, AClaimVideoClosedEarlyOrNotShownUnblocksTheScreenAndPaysNothing) {
  struct Case {
    const char* name;
    Outcome outcome;
    int displayFailCode;
  };
  for (const Case& c : {Case{"closed early", Outcome::CloseEarly, 0}, Case{"display failed", Outcome::Watch, -23}}) {
    SCOPED_TRACE(c.name);
    WonLevel play([&c](StandInFormatSettings& i_Videos) {
      i_Videos.Outcome = c.outcome;
      i_Videos.DisplayFailCode = c.displayFailCode;
    });
    play.world.RunSeconds(2.5);
    play.TapClaim();
    play.world.RunSeconds(3.0);  // closed early after 2 s; a display failure answers at once
    EXPECT_EQ(Coins(), play.coinsAtWin);
    EXPECT_FALSE(play.screen->IsResolved());
    EXPECT_TRUE(play.screen->NoThanks()->IsInteractable());
    play.TapNoThanks();
    play.RunToTheNextLevel();
    EXPECT_EQ(play.resets, 1);
    EXPECT_EQ(Coins(), play.coinsAtWin + k_Reward);
  }
}

}  // namespace
}  // namespace Popfall::Testing
