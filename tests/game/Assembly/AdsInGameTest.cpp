#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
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

// The interstitials the stand-in network was asked to show, by placement.
std::vector<std::string> ShownInterstitials(BrindleSDKSlim::StandInMediationClient& i_Client) {
  std::vector<std::string> placements;
  for (const std::string& line : i_Client.CallLog().Lines()) {
    const auto record = nlohmann::json::parse(line);
    if (record.value("call", "") == "ShowInterstitial") placements.push_back(record["placement"]);
  }
  return placements;
}

// The shipped game with its shipped ad settings, played by the autoplayer: the banner comes up,
// interstitials come between levels ("on_win") and after purchases ("on_lose", the other counter)
// as the pacing allows, and no round runs under a full-screen ad.
// A level whose claim video was watched skips its pacing step, and which claims the autoplayer
// takes follows the tuning, so it plays on past five levels until the first interstitial came.
TEST(AdsInGameTest, AutoplayedLevelsShowTheBannerAndInterstitialsOnlyBetweenRounds) {
  constexpr int k_MinLevels = 5;
  constexpr int k_MaxLevels = 12;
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
  std::vector<std::string> placements;
  int checkedLevels = 0;
  for (int frame = 0; frame < 60 * 60 * 30 && reporter->CompletedLevels() < k_MaxLevels; ++frame) {
    world.RunFrames(1);
    if (reporter->CompletedLevels() != checkedLevels) {
      checkedLevels = reporter->CompletedLevels();
      placements = ShownInterstitials(client);
      if (checkedLevels >= k_MinLevels && std::count(placements.begin(), placements.end(), "on_win") > 0)
        break;
    }
    if (!client.CurrentAd() && !ads.IsFullScreenAdOnScreen()) continue;
    ++framesUnderAnAd;
    // A claim video on the level-completed screen is an ad too; a round is what must not run.
    const GameManager& game = GameManager::Instance();
    ASSERT_TRUE(game.IsMergeMenu() || game.GameState == BrindleSDKSlim::eGameState::Finished)
        << "a round runs under an ad at frame " << frame;
  }
  // The last interstitial plays to its end.
  world.RunFrames(2);
  for (int frame = 0; frame < 60 * 20 && (client.CurrentAd() || ads.IsFullScreenAdOnScreen()); ++frame) {
    world.RunFrames(1);
    ++framesUnderAnAd;
  }
  ASSERT_GE(reporter->CompletedLevels(), k_MinLevels) << milestones.str();
  EXPECT_TRUE(ads.IsBannerVisible());
  EXPECT_TRUE(client.VisibleBanner());
  // At most every second completed level, from the first win on; the one on screen now is shown.
  const auto wins = std::count(placements.begin(), placements.end(), "on_win");
  ASSERT_GT(wins, 0) << reporter->CompletedLevels() << " levels\n" << milestones.str();
  EXPECT_LE(wins, reporter->CompletedLevels() / 2);
  EXPECT_EQ(std::count(placements.begin(), placements.end(), "on_lose") + wins,
            static_cast<std::ptrdiff_t>(placements.size()));
  EXPECT_GT(placements.size(), static_cast<std::size_t>(wins)) << "the purchases brought some too";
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
