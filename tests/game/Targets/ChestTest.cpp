/*
 * Checks what opening the chest does to the chest, the money and the rest of the board. One level
 * holds a chest, a bomb, a power-up and two balloons; OpenChest is called twice and the state is
 * sampled at three moments. First come the reward and the opened look, shortly afterwards the
 * board is cleared, and last the lid disappears while the glow stays.
 */
#include <gtest/gtest.h>

#include "engine/Core/Transform.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Gameplay/Targets/PowerUpBase.h"
#include "tests/game/Targets/TargetsWorld.h"

namespace Popfall {
namespace {

using ChestTest = Testing::TargetsWorld;

TEST_F(ChestTest, OpeningPaysTheRewardWinsAndClearsTheBoardWithoutPayingForBalloons) {
  AddToLevel([](Engine::Scene& i_Scene, Engine::GameObject& i_Level) {
    BuildChest(i_Scene, &i_Level, {0.f, -9.f, 0.f});
    BuildBomb(i_Scene, &i_Level, {3.f, -4.f, 0.f});
    BuildPowerUp(i_Scene, &i_Level, {-3.f, -4.f, 0.f}, ePowerUpKind::ExtraCurrency);
  });
  // Popped by a hit, the balloon of health 2 alone would pay 20, so any payment during the
  // clearing would show in the money check.
  AddBalloon({0.f, -2.f, 0.f}, 2.f);
  AddBalloon({1.f, -3.f, 0.f}, 5.f);
  Start();
  Chest* chest = Scene().FindObjectOfType<Chest>();
  ASSERT_NE(chest, nullptr);
  Engine::GameObject& closed = *chest->GetGameObject().FindDescendant("ChestClosed");
  Engine::GameObject& opened = *chest->GetGameObject().FindDescendant("ChestOpened");
  EXPECT_TRUE(closed.ActiveSelf());
  EXPECT_FALSE(opened.ActiveSelf());
  Engine::GameObject& lid = *chest->GetGameObject().FindDescendant("Lid");
  Engine::GameObject& glow = *chest->GetGameObject().FindDescendant("Glow");
  EXPECT_FALSE(lid.ActiveSelf());
  EXPECT_FALSE(glow.ActiveSelf());
  int impacts = 0;
  Engine::SubscriptionSet subscriptions;
  subscriptions.Add(BoardEvents::OnImpact, [&](float) { ++impacts; });
  const int before = Money();

  chest->OpenChest();
  // Must be ignored: a second opening would pay 1000 in total and raise two impacts.
  chest->OpenChest();  // a second dart
  // Sampled between the two stages: after 0.25 s the chest is open and paid, but both balloons are
  // still on the board.
  RunSeconds(0.25);
  EXPECT_FALSE(closed.ActiveSelf());
  EXPECT_TRUE(opened.ActiveSelf());
  EXPECT_TRUE(chest->GetGameObject().FindDescendant("MoneyBurst")->ActiveSelf());
  EXPECT_TRUE(lid.ActiveSelf()) << "thrown off";
  EXPECT_GT(lid.GetTransform().LocalPosition().y, 0.f);
  EXPECT_TRUE(glow.ActiveSelf());
  EXPECT_EQ(impacts, 1);
  EXPECT_TRUE(Board().IsChestOpen());
  EXPECT_EQ(Money(), before + 500);
  EXPECT_EQ(Board().Balloons().size(), 2u);

  // By 0.35 s the clearing has happened. The balloons count as popped although they paid nothing.
  RunSeconds(0.1);
  EXPECT_TRUE(Board().Balloons().empty());
  EXPECT_EQ(Board().PoppedBalloonList().size(), 2u);
  EXPECT_FALSE(Board().Bombs().at(0)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Board().PowerUps().at(0)->GetGameObject().ActiveSelf());
  EXPECT_EQ(Money(), before + 500);
  // The lid was thrown before this wait began, so a further full lid time is sure to outlast its
  // flight.
  RunSeconds(Chest::k_LidSeconds);
  EXPECT_FALSE(lid.ActiveSelf()) << "gone where it landed";
  EXPECT_TRUE(glow.ActiveSelf()) << "glows while the chest stays open";
}

}  // namespace
}  // namespace Popfall
