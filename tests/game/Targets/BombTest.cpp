/*
 * Checks how a bomb's blast travels through the balloons around it and what happens to the bomb
 * itself. Explode marks the reached balloons in batches over several frames, and each marked
 * balloon pops after a delay that grows with its distance. Bombs and balloons are placed first,
 * then StartAndRemember starts the level and keeps references by placement order. From there the
 * tests step frames or seconds and compare marks, pops, money and effects. Marking and popping are
 * separate moments, so the exact number of frames run matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/Health.h"
#include "tests/game/Targets/TargetsWorld.h"

namespace Popfall {
namespace {

class BombTest : public Testing::TargetsWorld {
 protected:
  // The position is captured by value, so the callback holds its own copy and does not depend on
  // the caller's argument staying alive.
  void PlaceBomb(const Engine::Vector3& i_Position) {
    AddToLevel([i_Position](Engine::Scene& i_Scene, Engine::GameObject& i_Level) {
      BuildBomb(i_Scene, &i_Level, i_Position);
    });
  }
  Bomb& BombAt(std::size_t i_Index) { return *Board().Bombs().at(i_Index); }
  // False for a reference that has gone empty as well as for a balloon that is switched off, which
  // is how a popped one ends up.
  bool IsPlaced(std::size_t i_Balloon) {
    return m_Placed.at(i_Balloon) && m_Placed[i_Balloon]->GetGameObject().ActiveSelf();
  }
  // The board drops popped balloons from its list, which would shift the indices. This copy keeps
  // index n on the n-th placed balloon, so everything must be added before the call.
  void StartAndRemember() {
    Start();
    for (const auto& balloon : Board().Balloons()) m_Placed.emplace_back(balloon);
  }
  std::vector<Engine::Ref<Balloon>> m_Placed;
};

TEST_F(BombTest, TheWaveReachesTheCentreNextFrameAndTheEdgeAfterAllItsSteps) {
  PlaceBomb({0.f, -5.f, 0.f});
  AddBalloon({0.f, -5.f, 0.f}, 3.f);   // at the centre
  AddBalloon({5.f, -5.f, 0.f}, 3.f);   // at the radius: 5 steps of 0.075 s
  AddBalloon({0.f, -11.f, 0.f}, 3.f);  // out of reach
  StartAndRemember();
  const int before = Money();

  BombAt(0).Explode(4);
  // The wave takes the reached objects in query order, a frame apart; the centre balloon's
  // zero delay then lands on the frame after it is reached.
  while (!m_Placed[0]->GetHealth().IsMarkedForTimer()) RunFrames(1);
  EXPECT_TRUE(IsPlaced(0));
  RunFrames(1);
  EXPECT_FALSE(IsPlaced(0));
  EXPECT_EQ(Money(), before + 30 + 4) << "income of health 3 plus the dart's extra income";
  // The edge balloon waits 5 * 0.075 = 0.375 s. After 0.3 s it must still be there, and after 0.45
  // s in total it must be gone.
  RunSeconds(0.3);
  EXPECT_TRUE(IsPlaced(1));
  RunSeconds(0.15);
  EXPECT_FALSE(IsPlaced(1));
  RunSeconds(1.0);
  EXPECT_TRUE(IsPlaced(2));
  // Two pops at 30 + 4 each; the balloon six units away pays nothing.
  EXPECT_EQ(Money(), before + 2 * 34);
}

TEST_F(BombTest, ThirteenObjectsInReachSpreadOverThreeFrames) {
  PlaceBomb({0.f, -5.f, 0.f});
  for (int i = 0; i < 13; ++i) {
    // Spreads the balloons evenly on a circle of radius 3 around the bomb, so all of them are at
    // the same distance.
    const float angle = static_cast<float>(i) * 6.2831853f / 13.f;
    AddBalloon({3.f * std::cos(angle), -5.f + 3.f * std::sin(angle), 0.f}, 1.f);
  }
  StartAndRemember();
  auto marked = [&] {
    int count = 0;
    for (const auto& balloon : m_Placed) count += balloon->GetHealth().IsMarkedForTimer() ? 1 : 0;
    return count;
  };
  BombAt(0).Explode(0);
  // One balloon is marked within the Explode call, then up to six more each frame: 1, 7, 13.
  // Handling them all at once would show 13 here.
  EXPECT_EQ(marked(), 1);
  RunFrames(1);
  EXPECT_EQ(marked(), 7);
  RunFrames(1);
  EXPECT_EQ(marked(), 13);
}

TEST_F(BombTest, ABombExplodesOnceAndABalloonAlreadyWaitingIsNotHitAgain) {
  PlaceBomb({-2.f, -5.f, 0.f});
  PlaceBomb({2.f, -5.f, 0.f});
  AddBalloon({0.f, -5.f, 0.f}, 2.f);
  StartAndRemember();
  int pops = 0;
  m_Placed[0]->GetHealth().OnHealthBelowZero.Add([&](int) { ++pops; });
  const int before = Money();
  BombAt(0).Explode(1);
  BombAt(0).Explode(1);  // a second dart on the same bomb
  // The second bomb also lies 2 units from the balloon, but its blast finds it already waiting, so
  // neither the pop nor the payment is repeated.
  BombAt(1).Explode(1);
  RunSeconds(1.0);
  EXPECT_EQ(pops, 1);
  // Health 2 pays 20, plus the extra 1 a single time.
  EXPECT_EQ(Money(), before + 20 + 1);
}

TEST_F(BombTest, TheBlastShowsWithTheWaveAndTheBodyLeavesAfterThePunchUnlessAResetComesFirst) {
  PlaceBomb({0.f, -5.f, 0.f});
  // Ten units below the first bomb, twice the 5 unit radius, so neither blast reaches the other
  // bomb.
  PlaceBomb({0.f, -15.f, 0.f});
  StartAndRemember();
  auto sprite = [](Bomb& i_Bomb) {
    return i_Bomb.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  };
  auto playing = [](Engine::GameObject* i_Effect) {
    return i_Effect->GetComponent<Engine::ParticleSystem>()->IsPlaying();
  };
  // Both effects are fetched before the blasts, which detach them from their bombs.
  Engine::GameObject* effect0 = BombAt(0).GetGameObject().FindDescendant("BombExplosion");
  Engine::GameObject* effect1 = BombAt(1).GetGameObject().FindDescendant("BombExplosion");
  const Engine::Vector3 placed = BombAt(1).GetTransform().LocalPosition();
  std::vector<float> impacts;
  Engine::SubscriptionSet subscriptions;
  subscriptions.Add(BoardEvents::OnImpact, [&](float i_Strength) { impacts.push_back(i_Strength); });

  BombAt(0).Explode(0);
  BombAt(1).Explode(0);
  EXPECT_EQ(impacts, (std::vector<float>{Bomb::k_BlastImpact, Bomb::k_BlastImpact})) << "felt at once";
  for (Engine::GameObject* effect : {effect0, effect1}) {
    EXPECT_TRUE(playing(effect));
    EXPECT_TRUE(effect->FindDescendant("Ring")->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(effect->GetTransform().Parent(), nullptr) << "the blast stays where the bomb was";
  }
  EXPECT_FALSE(sprite(BombAt(0))->IsEnabled()) << "the bomb is gone from sight at once";
  RunSeconds(0.5);
  EXPECT_TRUE(BombAt(0).GetGameObject().ActiveInHierarchy()) << "its body waits for the punch";

  // Moves the bomb off its place so that the reset has a position to restore.
  BombAt(1).GetTransform().SetLocalPosition({3.f, 3.f, 0.f});
  // Comes while the punch is still running, as the first bomb's body is still active at this
  // moment. The reset has to stop that punch, or its end would switch the bomb off later.
  BombAt(1).ResetValues();
  EXPECT_FALSE(BombAt(1).IsExploded());
  EXPECT_TRUE(BombAt(1).GetGameObject().ActiveSelf());
  EXPECT_EQ(BombAt(1).GetTransform().LocalPosition(), placed);
  EXPECT_TRUE(sprite(BombAt(1))->IsEnabled()) << "armed and seen again";
  EXPECT_EQ(effect1->GetTransform().Parent(), &BombAt(1).GetTransform());
  // Long enough for the first bomb's punch to end, which takes that bomb away and must leave the
  // reset one alone.
  RunSeconds(1.0);
  EXPECT_FALSE(BombAt(0).GetGameObject().ActiveSelf()) << "gone once its punch ended";
  EXPECT_TRUE(BombAt(1).GetGameObject().ActiveSelf()) << "the killed punch must not take the reset bomb away";
  EXPECT_EQ(impacts.size(), 2u) << "one shake each, at the hit: none when the punch ends";
}

}  // namespace
}  // namespace Popfall
