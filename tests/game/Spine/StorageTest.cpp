/*
 * Checks the game's storage on top of the preferences: the events a coin change raises, the
 * defaults of unset keys, the combined tutorial flag, and the text dump of a preferences store.
 * The first two tests go through the StorageManager singleton of a TestWorld and compare its
 * answers with recorded events or raw preference values. The dump test needs no world and fills a
 * store of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Storage/PrefsJson.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

using BrindleSDKSlim::eCollectableType;
using Testing::TestWorld;

TEST(GameStorage, CoinChangesRaiseTheCollectableEventThenTheGamesCoinEvent) {
  TestWorld game;
  StorageManager& storage = StorageManager::Instance();
  // Set before anyone subscribes, so the starting 800 leaves no entry in the list.
  storage.SetCollectable(eCollectableType::Coin, 800);
  std::vector<std::string> events;
  Engine::SubscriptionSet subs;
  subs.Add(BrindleSDKSlim::StorageManagerBase::OnCollectableAmountChanged,
           [&](eCollectableType, int i_Earn, int i_Result) {
             events.push_back("collectable " + std::to_string(i_Earn) + " " + std::to_string(i_Result));
           });
  subs.Add(StorageManager::OnCoinsAmountChanged,
           [&](int i_Amount) { events.push_back("coins " + std::to_string(i_Amount)); });
  // The first event carries the difference and the result, 500 - 800 = -300 and 500; the coin
  // event carries the result alone. Adding 0 changes nothing, yet still raises both.
  storage.SetCollectable(eCollectableType::Coin, 500);
  storage.AddCollectable(eCollectableType::Coin, 0);
  const std::vector<std::string> expected{"collectable -300 500", "coins 500", "collectable 0 500",
                                          "coins 500"};
  EXPECT_EQ(events, expected);
}

TEST(GameStorage, GameKeysHaveTheirDefaultsAndTheTutorialSummary) {
  TestWorld game(
      Testing::TestWorldOptions{false, false});  // storage alone: the board writes layouts at start
  game.Scene().LoadScene([](Engine::Scene& i_Scene) {
    i_Scene.CreateGameObject("StorageManager")->AddComponent<StorageManager>();
  });
  StorageManager& storage = StorageManager::Instance();
  EXPECT_EQ(storage.DartCount(), 1);
  EXPECT_EQ(storage.PopulationCount(), 0);
  EXPECT_EQ(storage.StoredDartData(), "");
  storage.SetTutorialCompletedAll(true);
  EXPECT_EQ(game.Prefs().GetInt("TutorialCompletedAll"), 1);
  EXPECT_FALSE(storage.TutorialCompletedAll());  // reads the four steps, not its own key
  // Three completed steps leave the summary false; it turns true only with the fourth.
  storage.SetTutorialCompletedBuyDart(true);
  storage.SetTutorialCompletedDragToMove(true);
  storage.SetTutorialCompletedMerge(true);
  EXPECT_FALSE(storage.TutorialCompletedAll());
  storage.SetTutorialCompletedGo(true);
  EXPECT_TRUE(storage.TutorialCompletedAll());
  EXPECT_EQ(game.Prefs().GetInt("TutorialCompletedGo"), 1);
}

TEST(PrefsDump, IsOneJsonObjectWithNumbersAndTexts) {
  Engine::PrefsStore store{std::filesystem::path()};
  store.SetInt("Coin", 1840);
  store.SetFloat("Volume", 0.5);
  store.SetString("InstallationID", "ab\"c");
  // Keys come out in name order, not in the order they were set, and the quote inside the text is
  // escaped with a backslash.
  EXPECT_EQ(BrindleSDKSlim::DumpPrefsJson(store), R"({"Coin":1840,"InstallationID":"ab\"c","Volume":0.5})");
}

}  // namespace
}  // namespace Popfall
