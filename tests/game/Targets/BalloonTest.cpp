/*
 * Follows balloons on a running board from a hit on their Health to the visible and paid result. A
 * hit goes through DecreaseHealth; the balloon then updates its level, colour, picture and scale,
 * plays its explosion effect and, at zero, pays money and leaves the board's list. Balloons are
 * added before Start, and the tests then run frames or seconds to let timed parts finish. Effects
 * are looked up before the hit, because they are detached from the balloon while they play. The
 * last test covers the body: inert until seen, idle at rest, and brought back when pushed outside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/BalloonPainter.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/eObstacles.h"
#include "game/Gameplay/Targets/WakeBodyWhenSeen.h"
#include "tests/game/Targets/TargetsWorld.h"

namespace Popfall {
namespace {

class BalloonTest : public Testing::TargetsWorld {
 protected:
  // Needs a balloon on the board. A popped balloon leaves this list, so tests keep the returned
  // reference instead of asking again after a pop.
  Balloon& Only() { return *Board().Balloons().front(); }
  static Engine::ParticleSystem& Particles(Engine::GameObject& i_Effect) {
    return *i_Effect.GetComponent<Engine::ParticleSystem>();
  }
};

struct LevelCase {
  float start;
  float hit;
  float health;  // after the hit
  bool popEffect;
};

TEST_F(BalloonTest, AHitSnapsHealthToItsWholeLevelAndPopsALayerWhenTheLevelChanges) {
  const LevelCase cases[] = {
      {3.f, 1.5f, 1.f, true}, {2.f, 0.5f, 1.f, true}, {3.f, 1.f, 2.f, true}, {3.5f, 0.2f, 3.f, false}};
  for (const LevelCase& c : cases) {
    AddBalloon({0.f, -2.f, 0.f}, c.start);
  }
  Start();
  ASSERT_EQ(Board().Balloons().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // No case reaches zero, so no balloon leaves the list and index i keeps matching its case in
    // both loops.
    Balloon& balloon = *Board().Balloons()[i];
    Engine::GameObject* effect = balloon.GetGameObject().FindDescendant("BalloonExplosion");
    ASSERT_NE(effect, nullptr);
    balloon.GetHealth().DecreaseHealth(cases[i].hit, 0);
    EXPECT_FLOAT_EQ(balloon.GetHealth().CurrentValue(), cases[i].health);
    EXPECT_EQ(Particles(*effect).IsPlaying(), cases[i].popEffect);
    EXPECT_EQ(effect->GetTransform().Parent() == nullptr, cases[i].popEffect) << "detached while it plays";
  }
  // The scale is compared only after half a second, when it has settled on the value configured
  // for the remaining health.
  RunSeconds(0.5);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const float scale =
        GameConfig::Instance().GamePlay.GetObstacleData(static_cast<int>(cases[i].health))->Scale.x;
    EXPECT_NEAR(Board().Balloons()[i]->GetTransform().LocalScale().x, scale, 1e-4f) << i;
  }
}

TEST_F(BalloonTest, APopPaysIncomePlusExtraOnceAndReturnsTheBalloonWhileItsEffectPlaysOn) {
  AddBalloon({1.f, -3.f, 0.f}, 1.f);
  Start();
  Balloon& balloon = Only();
  // The table's keys run one below the health: key 0 holds the data for health 1, key 2 for health
  // 3.
  const Engine::Color colour = GameConfig::Instance().GamePlay.ObstacleDataDictionary.at(0).Color;
  int pops = 0;
  balloon.GetHealth().OnHealthBelowZero.Add([&](int) { ++pops; });
  const int before = Money();
  // Taken before the hit: once the effect is detached, a search under the balloon would not find
  // it.
  Engine::GameObject* effect = balloon.GetGameObject().FindDescendant("BalloonExplosion");

  balloon.GetHealth().DecreaseHealth(1.f, 5);
  EXPECT_EQ(pops, 1);
  // Health 1 brings an income of 10, and the 5 passed with the hit is added on top.
  EXPECT_EQ(Money(), before + 10 + 5);
  EXPECT_FALSE(balloon.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Board().Balloons().empty());
  ASSERT_EQ(Board().PoppedBalloonList().size(), 1u);
  // The popped list keeps the place and the health the balloon had before the hit, not the zero it
  // ended with.
  EXPECT_EQ(Board().PoppedBalloonList()[0].Position, (Engine::Vector3{1.f, -3.f, 0.f}));
  EXPECT_FLOAT_EQ(Board().PoppedBalloonList()[0].Health, 1.f);
  EXPECT_TRUE(effect->ActiveInHierarchy());
  EXPECT_TRUE(Particles(*effect).IsPlaying());
  EXPECT_EQ(Particles(*effect).startColor.min, colour) << "the colour the balloon had";

  // By now the effect has finished; it must be back under its balloon and switched off, ready for
  // another use.
  RunSeconds(1.0);
  EXPECT_EQ(effect->GetTransform().Parent(), &balloon.GetTransform()) << "back under its balloon";
  EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(BalloonTest, AHitFlashesAndRecolours) {
  AddBalloon({0.f, -2.f, 0.f}, 3.f);
  Start();
  Balloon& balloon = Only();
  auto* painter = balloon.GetGameObject().GetComponent<BalloonPainter>();
  auto* flash = balloon.GetGameObject().FindDescendant("White Flash")->GetComponent<Engine::SpriteRenderer>();
  const auto& table = GameConfig::Instance().GamePlay.ObstacleDataDictionary;
  EXPECT_EQ(painter->CurrentColor(), table.at(2).Color);
  EXPECT_EQ(flash->color.a, 0.f);

  balloon.GetHealth().DecreaseHealth(1.f, 0);
  // Checked without running a frame, so the new colour, the remembered old one and the full flash
  // must all be set within the hit itself.
  EXPECT_EQ(painter->CurrentColor(), table.at(1).Color);
  EXPECT_EQ(painter->PreviousColor(), table.at(2).Color);
  EXPECT_EQ(flash->color, Engine::Color::White());
  RunSeconds(0.25);
  // Only the alpha fades; the flash stays white underneath.
  EXPECT_EQ(flash->color, (Engine::Color{1.f, 1.f, 1.f, 0.f}));
}

TEST_F(BalloonTest, ATougherBalloonBurstsHarderAndOnlyABigPopShakesTheCamera) {
  AddBalloon({-3.f, -2.f, 0.f}, 1.f);
  // Two above the big-pop constant, while the other balloon has a health of 1, so just one of the
  // pair may raise an impact.
  AddBalloon({3.f, -2.f, 0.f}, static_cast<float>(Balloon::k_BigPopHealth + 2));
  Start();
  std::vector<float> impacts;
  Engine::SubscriptionSet subscriptions;
  subscriptions.Add(BoardEvents::OnImpact, [&](float i_Strength) { impacts.push_back(i_Strength); });
  struct Burst {
    int shards, sparks;
    float ring;
  };
  std::vector<Burst> bursts;
  // Iterates over a copy, because each pop removes a balloon from the board's own list and would
  // disturb a loop running over it.
  for (const auto& balloon : std::vector(Board().Balloons().begin(), Board().Balloons().end())) {
    Engine::GameObject* effect = balloon->GetGameObject().FindDescendant("BalloonExplosion");
    balloon->GetHealth().DecreaseHealth(1000.f, 0);
    // One frame lets the particle systems emit before their particles are counted.
    RunFrames(1);
    Engine::ParticleSystem& ring = Particles(*effect->FindDescendant("Ring"));
    EXPECT_TRUE(ring.IsPlaying());
    // The bursts are stored in the order the balloons were added, so index 0 is the weak balloon
    // and index 1 the tough one.
    bursts.push_back({Particles(*effect).ParticleCount(), Particles(*effect->FindDescendant("Sparks")).ParticleCount(),
                      ring.startSize.max});
  }
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_GT(bursts[1].shards, bursts[0].shards);
  EXPECT_GT(bursts[1].sparks, bursts[0].sparks);
  EXPECT_GT(bursts[1].ring, bursts[0].ring);
  ASSERT_EQ(impacts.size(), 1u) << "the tough one only";
  EXPECT_GT(impacts[0], 0.f);
}

TEST_F(BalloonTest, AHeartBalloonTakesThePictureOfItsHealthToo) {
  auto& table = GameConfig::Instance().GamePlay.ObstacleDataDictionary;
  // Gives every health its own file name before the balloon is built, so a wrong lookup shows up
  // as a wrong number in the name.
  for (auto& [key, data] : table) data.HeartSprite = "heart_" + std::to_string(data.HealthAmount) + ".svg";
  AddBalloon({0.f, -2.f, 0.f}, 3.f);
  Start();
  Balloon& balloon = Only();
  // The model is switched after Start, so this call itself has to apply the picture for the
  // current health of 3; no hit has happened yet.
  balloon.setObstacleModel(static_cast<int>(eObstacles::HeartBalloon));
  auto* heart = balloon.GetGameObject().FindDescendant("HeartBalloon")->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(heart->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(heart->Sprite(), "heart_3.svg");

  balloon.GetHealth().DecreaseHealth(1.f, 0);
  EXPECT_EQ(heart->Sprite(), "heart_2.svg");
  EXPECT_EQ(heart->color, Engine::Color::White()) << "the picture carries the colour";
}

TEST_F(BalloonTest, StaysInertUntilSeenAndComesBackWhenPushedOutOfThePlayArea) {
  AddBalloon({2.f, -4.f, 0.f}, 2.f);
  Start();
  Balloon& balloon = Only();
  ASSERT_NE(balloon.Body(), nullptr);
  EXPECT_TRUE(balloon.Body()->IsKinematic());
  // At rest it has no fixed update to run; a body that starts moving brings it back at once.
  constexpr auto fixed = Engine::eFramePass::FixedUpdate;
  RunSeconds(0.1);
  EXPECT_TRUE(balloon.IsFramePassIdle(fixed));
  // Calls the visibility callback by hand, so the test does not depend on what a camera sees.
  balloon.GetGameObject().GetComponentInChildren<WakeBodyWhenSeen>()->OnBecameVisible();
  EXPECT_FALSE(balloon.Body()->IsKinematic());
  EXPECT_FALSE(balloon.IsFramePassIdle(fixed));
  RunSeconds(0.1);
  // Putting the body to sleep makes the balloon idle again after some frames. The impulse below
  // must end that at once, as no frame runs between it and the check.
  balloon.Body()->Sleep();
  RunSeconds(0.1);
  EXPECT_TRUE(balloon.IsFramePassIdle(fixed));
  balloon.Body()->AddForce({0.f, 1.f, 0.f}, Engine::eForceMode::Impulse);
  EXPECT_FALSE(balloon.IsFramePassIdle(fixed));

  // Places the balloon 30 units beyond the side of the area; within two seconds it has to be back
  // near its starting place, (2, -4).
  balloon.GetTransform().SetPosition({k_AreaHalfWidth + 30.f, -4.f, 0.f});
  RunSeconds(2.0);
  EXPECT_NEAR(balloon.GetTransform().Position().x, 2.f, 0.1f);
  EXPECT_NEAR(balloon.GetTransform().Position().y, -4.f, 0.1f);
}

}  // namespace
}  // namespace Popfall
