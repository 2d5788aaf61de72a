/*
 * Calls the darts' collision, merge, boost and drag methods on a test board and checks the life,
 * damage, velocity, poses and saved layout that result. A typical test writes Tuning, loads the
 * board, starts the round, and then passes OnCollision a chosen hit point and normal instead of
 * waiting for physics to produce a contact. Time is stepped with RunFrames and RunSeconds, so
 * cooldowns, tweens and pauses are sampled just before and just after they should end. Darts and
 * effects come from pools, so several tests also check what an object carries over when it is
 * returned or handed out again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Tweens.h"
#include "game/Gameplay/Dart/DartLook.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/PowerUpAddDart.h"
#include "tests/support/BoardScene.h"

namespace Popfall::Testing {
namespace {

using Engine::Vector3;

const Vector3 k_Up{0.f, 1.f, 0.f};

class DartTest : public BoardTest {
 protected:
  // Balloons far from the darts' path, so only the hits a test makes count.
  void LoadWithBalloons(std::vector<float> i_Healths) {
    BoardSceneOptions options;
    // Balloons stand in a row 1.5 apart: index 0 at x -4.5, index 1 at x -3, all at y -80.
    for (std::size_t i = 0; i < i_Healths.size(); ++i)
      options.balloons.push_back({Vector3{-4.5f + 1.5f * static_cast<float>(i), -80.f, 0.f}, i_Healths[i]});
    Load(options);
  }
  // Reports a hit at the balloon's own centre with an upward normal, wherever the dart really is.
  // The dart's hit cooldown still applies, so a second call for the same balloon soon after the
  // first has no effect.
  void Hit(DartController& i_Dart, Balloon* i_Balloon) {
    i_Dart.OnCollision(&i_Balloon->GetGameObject(), i_Balloon->GetTransform().Position(), k_Up, false);
  }
  // Launches the darts and lets the launch jump finish.
  void StartRound() {
    // StartGame has to come before StartRound. This helper steps no frames itself, so tests that
    // need the dart under way call RunFrames afterwards.
    Flow().StartGame();
    Flow().StartRound();
  }
};

TEST_F(DartTest, BalloonHitsTakeHealthLifeAndDamageByPenetrationAndIncrementalDamage) {
  // One combination of the two damage settings and the state expected after both hits. With
  // incremental damage alone, each hit takes the full 3, so health 5 falls to 2. With penetration
  // as well, the first balloon uses 1 of the 3 and the second takes the other 2, leaving 3 health;
  // that bounce costs one life and restores the damage to 3.
  struct Case {
    bool penetration;
    bool incremental;
    std::vector<float> healthsAfter;
    int lifeAfter;
    float damageAfter;
  };
  // Damage 3 and life 5; the dart hits a balloon of health 1, then one of health 5.
  const Case cases[] = {
      {false, false, {0.f, 4.f}, 3, 3.f},
      {false, true, {0.f, 2.f}, 3, 3.f},
      {true, true, {0.f, 3.f}, 4, 3.f},   // the first hit leaves 2 damage and flies on; the second spends it
      {true, false, {0.f, 4.f}, 5, 1.f},  // 1 per hit while damage is left: no bounce, no life lost
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "penetration " << c.penetration << " incremental " << c.incremental);
    // Each pass writes all four settings, so nothing is inherited from the pass before.
    Tuning().DartPenetration = c.penetration;
    Tuning().DartIncrementalDamage = c.incremental;
    Tuning().DartDamageCurve = Constant(3.f);
    Tuning().DartLifeCurve = Constant(5.f);
    LoadWithBalloons({1.f, 5.f});
    // The list is taken before the hits because the first balloon leaves the board when it pops,
    // which would shift the index of the second.
    const std::vector<Balloon*> balloons = PlacedBalloons();
    StartRound();
    DartController& dart = DartAt(0);
    Hit(dart, balloons[0]);
    Hit(dart, balloons[1]);
    EXPECT_EQ(balloons[1]->GetHealth().CurrentValue(), c.healthsAfter[1]);
    // The popped balloon is checked through the number left on the board; only the survivor's
    // health is read.
    EXPECT_EQ(Board().Balloons().size(), 1u) << "the balloon of health 1 popped";
    EXPECT_EQ(dart.Life(), c.lifeAfter);
    EXPECT_EQ(dart.CurrentDamage(), c.damageAfter);
  }
}

TEST_F(DartTest, TheLastLifeEndsAfterTheBounceAndReturnsTheDartWithADeathBurst) {
  Tuning().DartLifeCurve = Constant(1.f);
  LoadWithBalloons({3.f});
  StartRound();
  RunFrames(2);
  DartController& dart = DartAt(0);
  int deaths = 0;
  // The death event belongs to the class, not to one dart, and the listener refers to a local
  // counter. It has to be removed before the test returns, or a later death would write to a dead
  // variable.
  Engine::Subscription counted = DartController::OnDartDeath.Add([&deaths] { ++deaths; });
  Hit(dart, PlacedBalloons()[0]);
  DartController::OnDartDeath.Remove(counted);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(dart.IsDead());
  EXPECT_FALSE(dart.GetGameObject().ActiveSelf());
  // A dead dart must be gone from the board's list as well as inactive, with exactly one burst
  // taken from the pool.
  EXPECT_TRUE(Board().Darts().empty());
  EXPECT_EQ(PoolManager::Instance().ActiveObjects[BrindleSDKSlim::ePoolType::DartDeathVFX].size(), 1u);
}

TEST_F(DartTest, BombsChestsAndOtherObjectsBounceWithoutCostingLife) {
  Tuning().DartLifeCurve = Constant(3.f);
  Load();
  StartRound();
  RunFrames(2);
  DartController& dart = DartAt(0);
  // Bomb, chest and wall are three separate objects, so the per-object hit cooldown cannot hide
  // any of the three collisions.
  Engine::GameObject* bomb = BuildBomb(Game().Scene(), nullptr, Vector3{3.f, -50.f, 0.f});
  Engine::GameObject* chest = BuildChest(Game().Scene(), nullptr, Vector3{-3.f, -50.f, 0.f});
  RunFrames(1);
  dart.Body()->SetVelocity(Vector3{0.f, -10.f, 0.f});
  // A point one unit below the dart with an upward normal imitates landing on a floor.
  dart.OnCollision(bomb, dart.GetTransform().Position() - k_Up, k_Up, false);
  EXPECT_TRUE(bomb->GetComponent<Bomb>()->IsExploded());
  EXPECT_GT(dart.Body()->GetVelocity().y, -10.f) << "the fall was stopped and an impulse given";
  dart.OnCollision(chest, dart.GetTransform().Position() - k_Up, k_Up, false);
  dart.OnCollision(&MakeObstacle("Wall"), dart.GetTransform().Position() - k_Up, k_Up, false);
  EXPECT_EQ(dart.Life(), 3);
  EXPECT_FALSE(dart.IsDead());
}

TEST_F(DartTest, ABounceReplacesTheVelocityByTheHitPointsReflectionScaledPerAxis) {
  // The two side values add up to the x factor, 0.5 + 1.5 = 2. On y the multiplier scales first
  // and MinYUpForce is added afterwards.
  Tuning().MinSideForce = 0.5f;
  Tuning().SideForceMultiplier = 1.5f;  // 2 on x
  Tuning().UpForceMultiplier = 3.f;
  Tuning().MinYUpForce = 1.f;
  Load();
  StartRound();
  RunFrames(2);
  DartController& dart = DartAt(0);
  Engine::GameObject& wall = MakeObstacle("Default");
  // One contact and the velocity it must give. For the slope, model minus hit point is (-0.3, 0.4)
  // and its dot product with the normal is 0.5, so r = (-0.3, 0.4) - 2 * 0.5 * (-0.6, 0.8) = (0.3,
  // -0.4). That gives x = 2 * 0.3 = 0.6 and y = 3 * -0.4 + 1 = -0.2.
  struct Case {
    const char* name;
    Vector3 hitOffset;  // from the dart's model
    Vector3 normal;
    Vector3 velocity;  // right after the hit (mass 1)
  };
  // The reflection of (model - hit point) about the normal, r, gives (2 r.x, 3 r.y + 1).
  const Case cases[] = {
      {"below, on a floor", {0.f, -0.5f, 0.f}, {0.f, 1.f, 0.f}, {0.f, -0.5f, 0.f}},
      {"below right, on a slope", {0.3f, -0.4f, 0.f}, {-0.6f, 0.8f, 0.f}, {0.6f, -0.2f, 0.f}},
      {"to the left, on a wall", {-0.5f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {-1.f, 1.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the launch jump, which would otherwise keep moving the dart while the cases are
    // measured.
    Engine::Tweens::Kill(&dart.GetGameObject());
    // A fast incoming velocity shows that the bounce replaces it: anything kept from (2, -10)
    // would be far outside the tolerance.
    dart.Body()->SetVelocity(Vector3{2.f, -10.f, 0.f});
    dart.OnCollision(&wall, dart.MeshNode()->Position() + c.hitOffset, c.normal, false);
    const Vector3 velocity = dart.Body()->GetVelocity();
    EXPECT_NEAR(velocity.x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(velocity.y, c.velocity.y, 1e-4f);
    EXPECT_EQ(velocity.z, 0.f);
    // All cases share one wall, so its cooldown must run out or the next hit would be ignored.
    RunSeconds(Tuning().HitCooldown + 0.05);  // the wall counts again
  }
}

TEST_F(DartTest, AWallIsLeftToThePhysicsContactWithoutAStopOrAnUpwardKick) {
  // A clearly non-zero upward force, so a kick wrongly given to a wall hit would show in the
  // velocity.
  Tuning().MinYUpForce = 3.f;
  Load();
  StartRound();
  RunFrames(2);
  DartController& dart = DartAt(0);
  Engine::Tweens::Kill(&dart.GetGameObject());
  const Vector3 falling{0.5f, -4.f, 0.f};
  dart.Body()->SetVelocity(falling);
  dart.OnCollision(&MakeObstacle("Wall"), dart.MeshNode()->Position() - k_Up * 0.5f, k_Up, false);
  // Exact equality is intended: the handler must not write the velocity at all for a plain wall.
  EXPECT_EQ(dart.Body()->GetVelocity(), falling) << "no stop and no upward kick";
}

TEST_F(DartTest, EveryLevelRestsCentredInsideItsCellAndGrowsToItsFlightSizeAtLaunch) {
  Load();
  for (int level = 1; level <= 5; ++level) ASSERT_NE(Board().AddDart(level, &ActiveCell(level - 1)), nullptr);
  RunSeconds(0.5);  // the spawn's bounce
  // Carries the width of the previous level through the loop, so every level is compared with the
  // one below it.
  float restingWidth = 0.f;
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    MergeCell& cell = ActiveCell(level - 1);
    auto* dart = dynamic_cast<DartController*>(cell.CellOccupier());
    ASSERT_NE(dart, nullptr);
    // The size is taken from the sprite on the mesh child, since that child is what is scaled, not
    // the dart's root object.
    auto* picture = dart->GetGameObject().FindDescendant(DartController::k_MeshName)->GetComponent<Engine::SpriteRenderer>();
    Vector3 min{0.f}, max{0.f};
    ASSERT_TRUE(picture->GetWorldBox(min, max));
    const Engine::Bounds box = cell.GetGameObject().GetComponent<Engine::BoxCollider>()->GetBounds();
    EXPECT_GE(min.x, box.Min().x);
    EXPECT_GE(min.y, box.Min().y);
    EXPECT_LE(max.x, box.Max().x);
    EXPECT_LE(max.y, box.Max().y);
    EXPECT_NEAR((min.x + max.x) / 2.f, box.center.x, 0.05f) << "centred";
    EXPECT_NEAR((min.y + max.y) / 2.f, box.center.y, 0.05f) << "centred";
    EXPECT_GT(max.x - min.x, restingWidth) << "a higher level is a bigger dart";
    restingWidth = max.x - min.x;
  }
  StartRound();
  // The mesh grows during the flight animation, so its scale is compared with the level's look
  // only after that time has passed.
  RunSeconds(Tuning().DartFlightAnimationTime);
  for (const auto& dart : Board().Darts()) {
    Engine::GameObject* mesh = dart->GetGameObject().FindDescendant(DartController::k_MeshName);
    EXPECT_FLOAT_EQ(mesh->GetTransform().LocalScale().x, DartLook::ForLevel(dart->Level()).scale);
  }
}

TEST_F(DartTest, FromTheFirstLaunchFrameTheDartFacesTheCameraAndPointsUpTheJump) {
  Load();
  StartRound();
  for (int frame = 1; frame <= 3; ++frame) {
    RunFrames(1);
    for (const auto& dart : Board().Darts()) {
      const Engine::Transform& picture = dart->GetGameObject().FindDescendant(DartController::k_MeshName)->GetTransform();
      // The absolute value accepts either facing along z. A component above 0.99 allows a tilt of
      // about 8 degrees.
      EXPECT_GT(std::abs(picture.Forward().z), 0.99f) << "frame " << frame << ": face on, not edge on";
      // The picture's local right axis runs towards the tip; a y above 0.5 keeps it within 60
      // degrees of straight up.
      EXPECT_GT(picture.Right().y, 0.5f) << "frame " << frame << ": the tip leads up the jump";
    }
  }
}

TEST_F(DartTest, AnObjectJustHitIsIgnoredForTheHitCooldown) {
  Tuning().DartLifeCurve = Constant(5.f);
  LoadWithBalloons({5.f});
  StartRound();
  RunFrames(2);
  DartController& dart = DartAt(0);
  Balloon* balloon = PlacedBalloons()[0];
  Hit(dart, balloon);
  // The second hit comes 0.5 s after the first and must not count; the third comes at 1.1 s and
  // must. The cooldown in the tuning therefore has to lie between those times for this test to
  // hold. Health goes 5, 4, 4, 3.
  RunSeconds(0.5);
  Hit(dart, balloon);
  EXPECT_EQ(balloon->GetHealth().CurrentValue(), 4.f);
  EXPECT_EQ(dart.Life(), 4);
  RunSeconds(0.6);
  Hit(dart, balloon);
  EXPECT_EQ(balloon->GetHealth().CurrentValue(), 3.f);
}

TEST_F(DartTest, ADeadDartsObjectTakenAgainMidRoundLeavesTheSavedLevelOfItsCell) {
  Tuning().DartLifeCurve = Constant(1.f);
  LoadWithBalloons({5.f});
  // The level 3 dart sits in the second cell, whose saved level is what the rest of the test
  // follows.
  DartController* veteran = Board().AddDart(3, &ActiveCell(1));
  ASSERT_NE(veteran, nullptr);
  StartRound();
  RunFrames(2);
  Hit(*veteran, PlacedBalloons()[0]);
  ASSERT_TRUE(veteran->IsDead());
  PowerUpAddDart::AddDart(Vector3{0.f, -20.f, 0.f}, k_Up);
  // The test proves something only if the pool reuses the dead dart's object. That object now
  // carries a lower level, while its old cell must still be saved with level 3.
  ASSERT_EQ(Board().Darts().back().Get(), veteran) << "the pool hands the same object out again";
  ASSERT_LT(veteran->Level(), 3);

  // A purchase during the round saves the layout.
  Economy().AddMoney(10000);
  ASSERT_NE(Economy().BuyAndPlaceDart(), nullptr);
  const auto saved = DartSaveData::FromJsonText(Storage().StoredDartData());
  ASSERT_TRUE(saved);
  // Dying in a round does not free the cell, so the bought dart goes to the third cell and the
  // second keeps its level.
  EXPECT_EQ(saved->MergeRows[0].MergeCells[1].Level, 3);
  EXPECT_TRUE(saved->MergeRows[0].MergeCells[1].IsOccupied);
  EXPECT_EQ(saved->MergeRows[0].MergeCells[2].Level, 1) << "the bought dart";
}

TEST_F(DartTest, ABorderBounceLeavesAwayFromItAtTheMinimumSpeedAndPausesSteering) {
  Load();
  StartRound();
  RunFrames(2);
  DartController& dart = DartAt(0);
  // The second argument sets this obstacle apart from a plain wall, which leaves the dart's
  // velocity alone.
  Engine::GameObject& border = MakeObstacle("Wall", "Border");
  const Vector3 position = dart.MeshNode()->Position();
  // The incoming speed of 1 is below the minimum, so the result must be raised to 2 and not merely
  // reversed.
  dart.Body()->SetVelocity(Vector3{1.f, 0.f, 0.f});
  // A wall to the right: its normal points left, back at the dart.
  dart.OnCollision(&border, position + Vector3{0.3f, 0.f, 0.f}, Vector3{-1.f, 0.f, 0.f}, false);
  const Vector3 velocity = dart.Body()->GetVelocity();
  EXPECT_NEAR(glm::length(velocity), 2.f, 1e-4f);
  EXPECT_LT(velocity.x, 0.f);
  EXPECT_FALSE(dart.IsHorizontalDragAllowed());
  dart.OnDrag(Engine::Vector2{1.f, 0.f});
  EXPECT_EQ(dart.Body()->GetVelocity(), velocity) << "steering is ignored";
  RunSeconds(0.2);
  EXPECT_TRUE(dart.IsHorizontalDragAllowed());
}

TEST_F(DartTest, TheSteeringPauseLastsInRealTimeAndASecondBorderBounceRestartsIt) {
  Load();
  StartRound();
  RunFrames(2);
  // At double speed a pause measured in game time would run out in half the real time, which the
  // first check would catch.
  Engine::Time::SetTimeScale(2.f);
  DartController& dart = DartAt(0);
  // Two borders are needed because a second hit on the same one would fall within its hit cooldown
  // and be ignored.
  Engine::GameObject& left = MakeObstacle("Wall", "Border");
  Engine::GameObject& right = MakeObstacle("Wall", "Border");
  // A side of 1 puts the border to the right with its normal pointing left; -1 mirrors both.
  const auto bounceOff = [&dart](Engine::GameObject& i_Border, float i_Side) {
    dart.OnCollision(&i_Border, dart.MeshNode()->Position() + Vector3{0.3f * i_Side, 0.f, 0.f},
                     Vector3{-i_Side, 0.f, 0.f}, false);
  };
  bounceOff(right, 1.f);
  RunSeconds(0.1);
  EXPECT_FALSE(dart.IsHorizontalDragAllowed()) << "0.1 s of real time is 0.2 s of game time";
  bounceOff(left, -1.f);
  RunSeconds(0.1);
  EXPECT_FALSE(dart.IsHorizontalDragAllowed()) << "the pause starts again at the second bounce";
  RunSeconds(0.1);
  EXPECT_TRUE(dart.IsHorizontalDragAllowed());
}

TEST_F(DartTest, ABoostedDartPopsEveryBalloonInItsSphereAndLosesALifeForEachUnlessItPenetrates) {
  // Kept aside because each pass sets the value to zero after launch, and the next pass must
  // launch with the original one.
  const float fallGravity = Tuning().AdditionalFallGravity;
  for (const bool penetration : {false, true}) {
    SCOPED_TRACE(penetration ? "penetration" : "no penetration");
    Tuning().DartLifeCurve = Constant(5.f);
    Tuning().DartPenetration = penetration;
    Tuning().AdditionalFallGravity = fallGravity;
    Load({.balloons = {{Vector3{-4.5f, -80.f, 0.f}, 3.f},
                       {Vector3{-3.f, -80.f, 0.f}, 3.f},
                       {Vector3{4.5f, -80.f, 0.f}, 3.f}}});
    DartController& dart = DartAt(0);
    dart.ActivateBoost();
    StartRound();
    RunFrames(1);
    // Park the dart above the first two balloons, facing down, weightless for the check.
    dart.Body()->SetUseGravity(false);
    Tuning().AdditionalFallGravity = 0.f;
    Engine::Tweens::Kill(&dart.GetGameObject());
    // Halfway between x -4.5 and -3 and 1.5 above them, the dart is about 1.68 from each of the
    // first two balloons. The third is more than 8 away and must survive.
    dart.GetTransform().SetPosition(Vector3{-3.75f, -78.5f, 0.f});
    // A quarter turn about x swings the forward axis from z to straight down; the assertion below
    // confirms it before the sphere is tested.
    dart.MeshNode()->SetRotation(Engine::Transform::EulerToQuaternion(Vector3{90.f, 0.f, 0.f}));
    dart.Body()->SetVelocity(Vector3{0.f});
    ASSERT_NEAR(dart.MeshNode()->Forward().y, -1.f, 1e-4f);
    RunFrames(3);
    EXPECT_EQ(Board().Balloons().size(), 1u) << "the two in reach popped";
    // Two popped balloons cost two lives, 5 to 3, unless the dart penetrates.
    EXPECT_EQ(dart.Life(), penetration ? 5 : 3);
  }
}

TEST_F(DartTest, MergingDartsAreNoDropTargetAndTheMergeLevelsTheMasterUpOnce) {
  Load();
  DartController* second = Board().AddDart(1);
  DartController* third = Board().AddDart(1);
  ASSERT_TRUE(second && third);
  DartController& first = DartAt(0);
  // The dart passed in is the master, which stays and gains the level; the dart it is called on is
  // the dragged one, which goes away.
  EXPECT_TRUE(second->MergeWith(&first));
  EXPECT_FALSE(third->MergeWith(&first)) << "the master is merging";
  EXPECT_FALSE(third->MergeWith(second)) << "the dragged dart is merging";
  EXPECT_TRUE(first.IsPerformingMerge());
  RunFrames(2);
  EXPECT_EQ(Board().DeepestDart(), &third->GetTransform()) << "merging darts are never the deepest";
  RunSeconds(1.5);
  EXPECT_EQ(first.Level(), 2);
  EXPECT_FALSE(first.IsPerformingMerge());
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
  // A tween left on the returned object would go on moving it after the pool hands it out again.
  EXPECT_FALSE(Engine::Tweens::IsTweening(&second->GetGameObject()));
  ASSERT_EQ(Board().Darts().size(), 2u);
  EXPECT_NEAR(first.GetTransform().LocalScale().x, 1.f, 1e-4f);
  const auto saved = DartSaveData::FromJsonText(Storage().StoredDartData());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->MergeRows[0].MergeCells[0].Level, 2);
  // A level of -1 marks an empty cell in the saved layout.
  EXPECT_EQ(saved->MergeRows[0].MergeCells[1].Level, -1);
  EXPECT_EQ(saved->MergeRows[0].MergeCells[2].Level, 1);
}

TEST_F(DartTest, AMergeLevelsTheMasterUpWhenTheDartsMeetAndSavesWhenItHasSettled) {
  Tuning().MAMergeTime = 0.3f;
  Tuning().MAWaitTime = 0.7f;
  Load();
  DartController* dragged = Board().AddDart(1);
  ASSERT_NE(dragged, nullptr);
  DartController& master = DartAt(0);
  // The layout text before the merge, compared later to show that no save happens while the merge
  // is still running.
  const std::string layout = Storage().StoredDartData();
  ASSERT_TRUE(dragged->MergeWith(&master));
  // Two moves of 0.15 s bring the darts together, then the pop grows for 0.3 s and settles for 0.7 s.
  RunSeconds(0.25);
  // The checks fall either side of each step: 0.25 and 0.35 s around the meeting at 0.3, then 1.25
  // and 1.35 s around the end at 0.3 + 0.3 + 0.7 = 1.3.
  EXPECT_EQ(master.Level(), 1);
  RunSeconds(0.1);
  EXPECT_EQ(master.Level(), 2);
  EXPECT_TRUE(master.IsPerformingMerge());
  RunSeconds(0.9);
  EXPECT_TRUE(master.IsPerformingMerge());
  EXPECT_EQ(Storage().StoredDartData(), layout) << "nothing saved before the dart has settled";
  RunSeconds(0.1);
  EXPECT_FALSE(master.IsPerformingMerge());
  const auto saved = DartSaveData::FromJsonText(Storage().StoredDartData());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->MergeRows[0].MergeCells[0].Level, 2);
  EXPECT_EQ(saved->MergeRows[0].MergeCells[1].Level, -1);
}

TEST_F(DartTest, AMergedDartBackFromThePoolDoesNotReplayTheMergeSparks) {
  Load();
  DartController* second = Board().AddDart(1);
  ASSERT_TRUE(second);
  ASSERT_TRUE(second->MergeWith(&DartAt(0)));
  RunSeconds(1.5);  // the merge and its sparks are over
  // Removing and reloading the darts sends the merged object through the pool, where an effect
  // left switched on would start again.
  Board().RemoveAllDarts();
  RunFrames(1);
  Board().LoadDarts();
  RunFrames(1);
  ASSERT_FALSE(Board().Darts().empty());
  for (const auto& dart : Board().Darts()) {
    const Engine::GameObject* vfx = dart->GetGameObject().FindDescendant(DartController::k_MergeVFXName);
    ASSERT_TRUE(vfx);
    const auto* sparks = vfx->GetComponent<Engine::ParticleSystem>();
    // Sparks can be seen only when the system exists, is playing and its object is active, so
    // failing any one of these is enough.
    EXPECT_FALSE(sparks && sparks->IsPlaying() && vfx->ActiveInHierarchy()) << "level " << dart->Level();
  }
}

TEST_F(DartTest, DartsAtTheTopLevelOrOfDifferentLevelsDoNotMerge) {
  Load();
  DartController* top = Board().AddDart(5);
  DartController* otherTop = Board().AddDart(5);
  EXPECT_FALSE(top->MergeWith(otherTop));
  EXPECT_FALSE(top->MergeWith(&DartAt(0)));
  // A dart dropped on itself has an equal level below the top, so comparing levels alone would
  // allow this merge.
  EXPECT_FALSE(DartAt(0).MergeWith(&DartAt(0)));
}

TEST_F(DartTest, TheLaunchJumpEndsTenUnitsAboveTheCellWithTheBodyAlreadyFree) {
  Load();
  DartController& dart = DartAt(0);
  const Vector3 cell = dart.GetTransform().Position();
  StartRound();
  // Checked before the test steps any frame: the body is released at launch, not when the jump
  // ends.
  EXPECT_FALSE(dart.Body()->IsKinematic());
  RunSeconds(Tuning().DartFlightAnimationTime + 0.05);
  // The start position is read after the jump and lies straight above the cell, 10 units up.
  EXPECT_NEAR(dart.StartPosition().y, cell.y + 10.f, 1e-3f);
  EXPECT_NEAR(dart.StartPosition().x, cell.x, 1e-3f);
}

}  // namespace
}  // namespace Popfall::Testing
