#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "game/Autoplay/ProgressReporter.h"
#include "game/GameFlow/GameManager.h"
#include "game/Screens/ButtonKeys.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/StandIn/StandInMediationClient.h"
#include "sdk/Ads/StandIn/StandInMediationClock.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

// The shipped game with its shipped ad settings, played by the autoplayer: the banner comes up,
// interstitials come between levels as the pacing allows, and no round runs under a full-screen ad.
TEST(AdsInGameTest, FiveAutoplayedLevelsShowTheBannerAndInterstitialsOnlyBetweenRounds) {
  ControlLevel shipped;
  shipped.useShippedLevel = true;
  ControlWorld world(shipped);
  world.Start(true);
  ProgressReporter* reporter = world.Game().Scene().FindObjectOfType<ProgressReporter>();
  std::ostringstream milestones;
  reporter->SetOutput(milestones);
  auto& client = *world.Game().Scene().FindObjectOfType<BrindleSDKSlim::StandInMediationClock>()->Client();
  auto& ads = BrindleSDKSlim::AdsManagerBase::Instance();
  int framesUnderAnAd = 0;
  for (int frame = 0; frame < 60 * 600 && reporter->CompletedLevels() < 5; ++frame) {
    world.RunFrames(1);
    if (!client.CurrentAd() && !ads.IsFullScreenAdOnScreen()) continue;
    ++framesUnderAnAd;
    // A claim video on the level-completed screen is an ad too; a round is what must not run.
    const GameManager& game = GameManager::Instance();
    ASSERT_TRUE(game.IsMergeMenu() || game.GameState == BrindleSDKSlim::eGameState::Finished)
        << "a round runs under an ad at frame " << frame;
  }
  ASSERT_EQ(reporter->CompletedLevels(), 5) << milestones.str();
  EXPECT_TRUE(ads.IsBannerVisible());
  EXPECT_TRUE(client.VisibleBanner());
  std::vector<std::string> placements;
  for (const std::string& line : client.CallLog().Lines()) {
    const auto record = nlohmann::json::parse(line);
    if (record.value("call", "") == "ShowInterstitial") placements.push_back(record["placement"]);
  }
  // Every second completed level from the first, after level 2; the autoplayer's claim videos on
  // the level-completed screens can hold a later one back until its load is ready.
  ASSERT_FALSE(placements.empty());
  EXPECT_EQ(placements.front(), "on_win");
  EXPECT_LE(placements.size(), 2u);
  EXPECT_GT(framesUnderAnAd, 60 * 5);
}

TEST(AdsInGameTest, TheStartButtonWaitsWhileAFullScreenAdCoversIt) {
  ControlWorld world;
  world.Start();
  world.RunFrames(30);
  ASSERT_TRUE(GameManager::Instance().IsMergeMenu());
  BrindleSDKSlim::AdsManagerBase::InterstitialEventsGlobal.OnOpened();
  ButtonKeys::StartRoundLikeButton();
  EXPECT_TRUE(GameManager::Instance().IsMergeMenu());
  BrindleSDKSlim::AdsManagerBase::InterstitialEventsGlobal.OnClosed();
  ButtonKeys::StartRoundLikeButton();
  EXPECT_FALSE(GameManager::Instance().IsMergeMenu());
}

}  // namespace
}  // namespace Popfall::Testing
