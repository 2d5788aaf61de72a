#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/Math/Random.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/Autoplay/LevelEndPlayer.h"
#include "game/Autoplay/ProgressReporter.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Screens/ButtonKeys.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

// A short column: a few balloons over the chest.
ControlLevel AutoplayLevel() {
  ControlLevel level;
  for (int row = 0; row < 3; ++row)
    for (int column = -1; column <= 1; ++column)
      level.balloons.push_back(
          {{column * 2.5f + static_cast<float>(row % 2) * 1.2f, -4.f - static_cast<float>(row) * 4.f, 0.f},
           1.f});
  level.chest = Engine::Vector3(0.f, -22.f, 0.f);
  level.cameraMinimumHeight = -30.f;
  return level;
}

// Plays until the first level-completed screen has closed (at most i_MaxFrames), then checks the
// milestone line, the choice taken on the screen and the next load.
void RunUntilFirstWin(ControlWorld& world, int i_MaxFrames) {
  auto* player = world.Game().Scene().FindObjectOfType<Autoplayer>();
  auto* reporter = world.Game().Scene().FindObjectOfType<ProgressReporter>();
  auto* levelEnd = world.Game().Scene().FindObjectOfType<LevelEndPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(reporter, nullptr);
  ASSERT_NE(levelEnd, nullptr);
  std::ostringstream lines;
  reporter->SetOutput(lines);
  const int firstLevel = StorageManager::Instance().CurrentLevel();

  int frames = 0;
  while (reporter->CompletedLevels() == 0 && frames < i_MaxFrames) {
    world.RunFrames(1);
    ++frames;
  }
  ASSERT_EQ(reporter->CompletedLevels(), 1)
      << "after " << frames << " frames, " << player->RoundsStarted() << " rounds";
  EXPECT_GE(player->RoundsStarted(), 1);
  // One choice on the screen; an offer whose video is not ready when "No Thanks" shows is declined too.
  EXPECT_GE(levelEnd->OffersTaken() + levelEnd->OffersDeclined(), 1);
  EXPECT_LE(levelEnd->OffersTaken(), 1);
  EXPECT_LE(levelEnd->OffersDeclined(), 1);
  const std::string line = lines.str();
  const std::string head = "level " + std::to_string(firstLevel) +
                           " completed rounds=" + std::to_string(player->RoundsStarted()) +
                           " coins=" + std::to_string(StorageManager::Instance().CoinsAmount()) + " t=";
  EXPECT_EQ(line.rfind(head, 0), 0u) << line;
  const std::size_t people = line.find('\n') + 1;
  EXPECT_EQ(line.substr(people - 2, 2), "s\n") << line;
  // The tools' line follows, with the same figures.
  EXPECT_EQ(line.rfind("milestone {\"level\":" + std::to_string(firstLevel) +
                           ",\"rounds\":" + std::to_string(player->RoundsStarted()) + ",",
                       people),
            people)
      << line;

  // The line comes as the screen closes, and the close loads the next level.
  EXPECT_EQ(GameManager::Instance().GameState, BrindleSDKSlim::eGameState::Idle);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), firstLevel + 1);
}

TEST(AutoplayerTest, WinsASmallLevelHeadlessAndTheNextOneLoads) {
  Engine::Random::Seed(7);
  ControlWorld world(AutoplayLevel());
  world.Start(true);
  RunUntilFirstWin(world, 60 * 240);
}

// A column of balloons no level-1 dart pops, straight above the chest: a person steers the darts
// down beside it, where nothing stops them, instead of at the nearest balloon.
TEST(AutoplayerTest, SteersTheFirstRoundDownBesideAColumnOfToughBalloons) {
  Engine::Random::Seed(7);
  ControlLevel level;
  constexpr int k_Rows = 7;
  constexpr float k_Top = -6.f, k_Spacing = 1.2f;
  for (int row = 0; row < k_Rows; ++row)
    level.balloons.push_back({{0.f, k_Top - k_Spacing * static_cast<float>(row), 0.f}, 50.f});
  level.chest = Engine::Vector3(0.f, -30.f, 0.f);
  level.cameraMinimumHeight = -38.f;
  ControlWorld world(level);
  world.Start(true);
  auto* player = world.Game().Scene().FindObjectOfType<Autoplayer>();
  float closest = std::numeric_limits<float>::infinity();
  int samples = 0;
  for (int frame = 0; frame < 60 * 60 && player->RoundsStarted() < 2 && !world.Board().IsChestOpen();
       ++frame) {
    world.RunFrames(1);
    const Engine::Transform* deepest = world.Board().DeepestDart();
    if (player->RoundsStarted() != 1 || GameManager::Instance().IsMergeMenu() || !deepest) continue;
    const Engine::Vector3 dart = deepest->Position();
    if (dart.y > k_Top + 1.f || dart.y < k_Top - k_Spacing * k_Rows) continue;
    closest = std::min(closest, std::fabs(dart.x));
    ++samples;
  }
  ASSERT_GT(samples, 0) << "the round never reached the column";
  EXPECT_GT(closest, 0.8f) << "a balloon's radius and a dart's: the steered dart touched the column";
  EXPECT_TRUE(world.Board().IsChestOpen());
  EXPECT_EQ(player->RoundsStarted(), 1);
}

TEST(AutoplayerTest, WinsTheShippedFirstLevel) {
  Engine::Random::Seed(11);
  ControlLevel shipped;
  shipped.useShippedLevel = true;
  ControlWorld world(shipped);
  world.Start(true);
  if (!world.UsesShippedLevel()) GTEST_SKIP() << "the scene has no shipped level board";
  RunUntilFirstWin(world, 60 * 60 * 10);
}

TEST(AutoplayerTest, BuysAndStartsOnlyByTappingTheScreensButtons) {
  Engine::Random::Seed(7);
  ControlWorld world(AutoplayLevel());
  world.Start(true);
  auto* player = world.Game().Scene().FindObjectOfType<Autoplayer>();
  BrindleSDKSlim::ExtendedButton* start = ButtonKeys::StartButton();
  ASSERT_NE(start, nullptr);
  start->SetInteractable(false);  // a start button that takes no tap
  int buys = 0;
  ButtonKeys::PurchaseButton("Buy Dart")->onClick.Add([&buys] { ++buys; });
  world.RunFrames(600);
  EXPECT_GT(buys, 0);
  EXPECT_EQ(buys, player->DartsBought()) << "every purchase was a tap";
  EXPECT_EQ(player->RoundsStarted(), 0);
  EXPECT_TRUE(GameManager::Instance().IsMergeMenu()) << "no round without the button";

  int starts = 0;
  start->onClick.Add([&starts] { ++starts; });
  start->SetInteractable(true);
  world.RunFrames(120);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(player->RoundsStarted(), 1);
}

// A pair on the board: bought with one tap when the coins left still pay for the next dart,
// otherwise dragged for free.
TEST(AutoplayerTest, BuysAMergeOnlyWithCoinsToSpare) {
  for (const int spare : {-1, 0}) {
    SCOPED_TRACE(spare);
    Engine::Random::Seed(7);
    ControlWorld world(AutoplayLevel());
    world.Start(true);
    auto* player = world.Game().Scene().FindObjectOfType<Autoplayer>();
    player->SetEnabled(false);  // what it chose on the first frame is dropped
    ButtonKeys::StartButton()->SetInteractable(false);
    ASSERT_NE(world.Board().AddDart(1), nullptr);
    EconomyHandler& economy = EconomyHandler::Instance();
    StorageManager::Instance().SetCoinsAmount(economy.NextMergePrice() + economy.NextDartPrice() + spare);
    economy.AddMoney(0);
    player->SetEnabled(true);
    for (int frame = 0; frame < 300 && player->MergesBought() + player->MergesStarted() == 0; ++frame)
      world.RunFrames(1);
    world.RunFrames(60);
    const bool bought = spare >= 0;
    EXPECT_EQ(player->MergesBought(), bought ? 1 : 0);
    EXPECT_EQ(player->MergesStarted(), bought ? 0 : 1);
    EXPECT_EQ(StorageManager::Instance().MergeCount(), bought ? 1 : 0) << "paid merges";
    EXPECT_EQ(world.Board().Darts().at(0)->Level(), 2);
  }
}

// Coins for a population step but not for the next dart: a board with room keeps them for the dart
// (a step adds no room); a full board with no pair has nothing else to buy.
TEST(AutoplayerTest, BuysPopulationOnlyOnAFullBoard) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full board" : "board with room");
    Engine::Random::Seed(7);
    ControlWorld world(AutoplayLevel());
    world.Start(true);
    auto* player = world.Game().Scene().FindObjectOfType<Autoplayer>();
    player->SetEnabled(false);
    ButtonKeys::StartButton()->SetInteractable(false);
    for (const int level : {2, 3, 4}) ASSERT_NE(world.Board().AddDart(level), nullptr);
    if (full) GameConfig::Instance().GamePlay.MaxPopulation = static_cast<int>(world.Board().Darts().size());
    StorageManager& storage = StorageManager::Instance();
    storage.SetBoughtDartCount(30);
    EconomyHandler& economy = EconomyHandler::Instance();
    economy.UpdatePrices();
    ASSERT_LT(economy.NextPopulationPrice(), economy.NextDartPrice());
    storage.SetCoinsAmount(economy.NextPopulationPrice());
    economy.AddMoney(0);
    const int population = storage.PopulationCount();
    const int darts = storage.BoughtDartCount();
    player->SetEnabled(true);
    world.RunFrames(300);
    EXPECT_EQ(storage.PopulationCount(), population + (full ? 1 : 0));
    EXPECT_EQ(storage.CoinsAmount() == 0, full) << "the coins wait for the dart";
    EXPECT_EQ(storage.BoughtDartCount(), darts);
  }
}

// An interstitial over the welcome screen (a purchase may bring one): the start button takes no tap
// under it, so a tap there would be a round counted that never ran. The player waits it out.
TEST(AutoplayerTest, WaitsOutAFullScreenAdInTheMergePhase) {
  Engine::Random::Seed(7);
  ControlWorld world(AutoplayLevel());
  world.Start(true);
  auto* player = world.Game().Scene().FindObjectOfType<Autoplayer>();
  player->SetEnabled(false);
  EconomyHandler& economy = EconomyHandler::Instance();
  StorageManager::Instance().SetCoinsAmount(economy.NextDartPrice());
  economy.AddMoney(0);
  const int darts = StorageManager::Instance().BoughtDartCount();
  BrindleSDKSlim::AdsManagerBase::InterstitialEventsGlobal.OnOpened();
  player->SetEnabled(true);
  world.RunFrames(300);
  EXPECT_EQ(player->MergesStarted() + player->RoundsStarted(), 0);
  EXPECT_EQ(StorageManager::Instance().BoughtDartCount(), darts);
  EXPECT_TRUE(GameManager::Instance().IsMergeMenu());

  BrindleSDKSlim::AdsManagerBase::InterstitialEventsGlobal.OnClosed();
  for (int frame = 0; frame < 300 && player->RoundsStarted() == 0; ++frame) world.RunFrames(1);
  world.RunFrames(5);
  EXPECT_EQ(StorageManager::Instance().BoughtDartCount(), darts + 1);
  EXPECT_EQ(player->RoundsStarted(), 1);
  EXPECT_FALSE(GameManager::Instance().IsMergeMenu()) << "the counted round runs";
}

}  // namespace
}  // namespace Popfall::Testing
