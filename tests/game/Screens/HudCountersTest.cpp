/*
 * Checks that the coin counter on the HUD follows the stored coins and that earning brings up the
 * right messages and flying icons. Money enters by a popped balloon, by EconomyHandler or by a
 * direct write to storage, and the tests then read the counter's text. Messages and icons come
 * from shared pools, so they are counted through the pool manager's active objects. Configuration
 * changes are made after the world is constructed, which loads the configuration, and before it
 * starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/UI/Text.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Screens/CoinUpdater.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Collectables/CollectableEarnMessage.h"
#include "sdk/Collectables/CollectableManager.h"
#include "sdk/Collectables/CollectableUI.h"
#include "sdk/Collectables/CollectableUpdater.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "tests/game/Screens/ScreensWorld.h"

namespace Popfall::Testing {
namespace {

using namespace BrindleSDKSlim;

// Counts the objects of a pool that are handed out and active; empty references and inactive
// objects are passed over.
int Handed(ePoolType i_Type) {
  int active = 0;
  for (const auto& object : PoolManagerBase::Instance().ActiveObjects[i_Type])
    if (object && object->ActiveSelf()) ++active;
  return active;
}

TEST(MoneyCounterTest, OnePopCountsTheMoneyUpAndRaisesItsEarnMessage) {
  ControlLevel level;
  level.balloons = {{Engine::Vector3{0.f, -4.f, 0.f}, 1.f}};
  ScreensWorld world(level);
  world.Start();
  CollectableUpdater* counter =
      CollectableManager::Instance().DefaultCollectableTarget(eCollectableType::Coin);
  ASSERT_NE(counter, nullptr);
  const int before = StorageManager::Instance().CoinsAmount();
  EXPECT_EQ(counter->CollectableText()->GetText(), std::to_string(before));

  Balloon& balloon = *world.Board().Balloons().front();
  balloon.GetHealth().DecreaseHealth(100.f, 0);
  // The reward is taken as the difference in stored coins, so the test does not depend on the
  // configured amount. No frame runs before the checks below, so text and message must be updated
  // at once.
  const int after = StorageManager::Instance().CoinsAmount();
  ASSERT_GT(after, before);
  EXPECT_EQ(counter->CollectableText()->GetText(), std::to_string(after));
  ASSERT_EQ(Handed(ePoolType::CollectableEarnMessage), 1);
  auto* message = PoolManagerBase::Instance()
                      .ActiveObjects[ePoolType::CollectableEarnMessage]
                      .front()
                      ->GetComponent<CollectableEarnMessage>();
  EXPECT_EQ(message->MessageText()->GetText(), "+" + std::to_string(after - before));
  EXPECT_TRUE(message->IsShowing());

  world.RunSeconds(0.2);
  EXPECT_GT(message->EarnParticles()->ParticleCount(), 0);
  world.RunSeconds(2.0);
  EXPECT_EQ(Handed(ePoolType::CollectableEarnMessage), 0) << "back in its pool at the end";
}

TEST(MoneyCounterTest, WithEveryEarnMessageShowingTheOldestMakesWayAndThePoolKeepsItsSize) {
  ScreensWorld world;
  world.Start();
  PoolManagerBase& pools = PoolManagerBase::Instance();
  auto& shown = pools.ActiveObjects[ePoolType::CollectableEarnMessage];
  // Handed out plus waiting is the size of the pool, whatever the configuration makes it.
  const std::size_t pooled = shown.size() + pools.WaitingCount(ePoolType::CollectableEarnMessage);
  ASSERT_GT(pooled, 0u);
  // Three more than the pool holds, so the first three messages have to give way. With a pool of
  // 5, amounts 1 to 8 are shown and 4 to 8 remain, which is why the oldest reads +4 below.
  const int messages = static_cast<int>(pooled) + 3;
  for (int amount = 1; amount <= messages; ++amount)
    CollectableManager::Instance().ShowEarnMessage(eCollectableType::Coin, static_cast<float>(amount),
                                                   eCollectableEarnMessageAnimType::Default, Engine::Vector3(0.f));
  EXPECT_EQ(shown.size() + pools.WaitingCount(ePoolType::CollectableEarnMessage), pooled);
  ASSERT_EQ(Handed(ePoolType::CollectableEarnMessage), static_cast<int>(pooled));
  // The newest are the ones on screen, each with its own amount.
  auto* newest = shown.back()->GetComponent<CollectableEarnMessage>();
  auto* oldest = shown.front()->GetComponent<CollectableEarnMessage>();
  EXPECT_EQ(newest->MessageText()->GetText(), "+" + std::to_string(messages));
  EXPECT_EQ(oldest->MessageText()->GetText(), "+4");
  EXPECT_TRUE(oldest->IsShowing());
  world.RunSeconds(3.0);
  EXPECT_EQ(Handed(ePoolType::CollectableEarnMessage), 0);
}

TEST(MoneyCounterTest, IncreasesBurstIconsByTheirCostAndDecreasesOnlyUpdateTheText) {
  struct Case {
    int earn, icons;
  };
  // With a cost of 10 per icon, 90 gives 9 icons, 500 would give 50 but is capped at 15, and a
  // loss gives none.
  for (const Case c : {Case{90, 9}, Case{500, 15}, Case{-50, 0}}) {
    ScreensWorld world;  // loads the shipped configuration
    ReceiveAnimData::BurstAnimData& burst =
        GameConfig::Instance()
            .HUD.AnimationData.ReceiveAnim[eCollectableReceiveAnimType::Default]
            .IncreaseAnimMode;
    burst.ItemCost = 10;
    burst.MaxAmount = 15;
    // Without a delay the whole burst is out in the first frame, and the one-second flight keeps
    // the icons active while they are counted.
    burst.DelayBetween = 0.f;
    burst.MoveDuration = 1.f;
    world.Start();
    world.RunSeconds(1.5);  // the start money's burst is over
    // Icons that are already out are subtracted, so only those of this change count.
    const int tokens = Handed(ePoolType::CollectableUI);
    EconomyHandler::Instance().AddMoney(c.earn);
    world.RunFrames(1);
    EXPECT_EQ(Handed(ePoolType::CollectableUI) - tokens, c.icons) << c.earn;
    CollectableUpdater* counter =
        CollectableManager::Instance().DefaultCollectableTarget(eCollectableType::Coin);
    EXPECT_EQ(counter->CollectableText()->GetText(),
              std::to_string(StorageManager::Instance().CoinsAmount()));
  }
}

// With collectables switched off the HUD carries the older counter: it follows the game's coin
// event and never shortens its numbers.
TEST(MoneyCounterTest, WithoutCollectablesTheOlderCounterFollowsTheCoinEvent) {
  ScreensWorld world;
  // Switched off before Start, so that the HUD comes up with the other counter.
  GameConfig::Instance().HUD.IsUseCollectables = false;
  world.Start();
  // The cast gives null if the HUD holds another kind of counter, which the next check reports.
  auto* counter = dynamic_cast<CoinUpdater*>(HUDManagerBase::Instance().m_CoinUpdater.Get());
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(counter->CollectableText(), nullptr);
  EXPECT_NE(HUDManagerBase::Instance().DefaultCoinsTarget(), nullptr);
  // Seven digits are enough to show any shortening, and the text is read without running a frame,
  // so it must change with the event itself.
  StorageManager::Instance().SetCollectable(eCollectableType::Coin, 1234567);
  EXPECT_EQ(counter->CollectableText()->GetText(), "1234567");
}

}  // namespace
}  // namespace Popfall::Testing
