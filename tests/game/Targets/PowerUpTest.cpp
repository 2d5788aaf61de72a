/*
 * Plays power-ups in a small level and checks what they give: coins, extra darts, darts on fire,
 * or one of these at random with a badge that shows which. Power-ups are placed first, then
 * Start() loads the level, and the tests trigger them through ApplyPowerUp() instead of flying a
 * dart into them. The effect comes when a short punch animation ends, so time has to run before a
 * result can be read: nothing is paid after 0.5 s, and the tests count on the effect by 1.3 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Core/Transform.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Targets/GiftReveal.h"
#include "game/Gameplay/Targets/PowerUpAddDart.h"
#include "game/Gameplay/Targets/PowerUpBase.h"
#include "tests/game/Targets/TargetsWorld.h"

namespace Popfall {
namespace {

class PowerUpTest : public Testing::TargetsWorld {
 protected:
  void Place(ePowerUpKind i_Kind, const Engine::Vector3& i_Position) {
    AddToLevel([=](Engine::Scene& i_Scene, Engine::GameObject& i_Level) {
      BuildPowerUp(i_Scene, &i_Level, i_Position, i_Kind);
    });
  }
  // The index follows the order of the Place() calls. A used power-up stays in the list, so later
  // indices do not shift; an index past the end throws.
  PowerUpBase& At(std::size_t i_Index) { return *Board().PowerUps().at(i_Index); }
};

TEST_F(PowerUpTest, APickUpWorksOnceAfterItsPunchUnlessAResetKillsThePunch) {
  Place(ePowerUpKind::ExtraCurrency, {0.f, -4.f, 0.f});
  Place(ePowerUpKind::ExtraCurrency, {0.f, -8.f, 0.f});
  Start();
  const int before = Money();
  Engine::GameObject* ring = At(0).GetGameObject().FindDescendant("PickupBurst")->FindDescendant("Ring");
  At(0).ApplyPowerUp();
  RunFrames(1);
  EXPECT_TRUE(ring->GetComponent<Engine::ParticleSystem>()->IsPlaying()) << "acknowledged at once";
  // A second pick-up during the punch must not pay again: the total below allows for one reward of
  // 300 only.
  At(0).ApplyPowerUp();
  At(1).ApplyPowerUp();
  RunSeconds(0.5);
  EXPECT_EQ(Money(), before) << "the reward comes when the punch ends";
  // Stops the second power-up in mid-punch. If its punch went on, the money would rise by 600
  // instead of 300 and the object would be switched off like the first one.
  At(1).ResetValues();
  EXPECT_FALSE(At(1).IsUsed());
  RunSeconds(1.0);
  EXPECT_EQ(Money(), before + 300);
  EXPECT_FALSE(At(0).GetGameObject().ActiveSelf());
  EXPECT_TRUE(At(1).GetGameObject().ActiveSelf());
}

TEST_F(PowerUpTest, AddedDartsAreLevelOneOrTwoAndFlyUpwardsWithTheRound) {
  Start();
  std::set<int> levels;
  // The level of an added dart is drawn at random. Twenty draws from the fixture's fixed seed give
  // both levels, which the set collects; one or two draws could miss one of them.
  for (int i = 0; i < 20; ++i) {
    PowerUpAddDart::AddDart({0.f, -4.f, 0.f}, {0.f, 1.f, 0.f});
    // A new dart is appended to the board's list, so the last entry is the one just added.
    DartController& dart = *Board().Darts().back();
    levels.insert(dart.Level());
    EXPECT_GT(dart.GetGameObject().GetComponent<Engine::Rigidbody>()->GetVelocity().y, 2.f);
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2}));
  EXPECT_EQ(Board().Darts().size(), 20u);
}

TEST_F(PowerUpTest, FireDartsBoostsEveryDartOfTheBoard) {
  Place(ePowerUpKind::FireDarts, {0.f, -4.f, 0.f});
  Start();
  PowerUpAddDart::AddDart({0.f, -2.f, 0.f}, {0.f, 1.f, 0.f});
  PowerUpAddDart::AddDart({1.f, -2.f, 0.f}, {0.f, 1.f, 0.f});
  At(0).ApplyPowerUp();
  // Long enough for the punch to end, and short enough that the boost still lasts when it is
  // checked.
  RunSeconds(1.3);
  for (const auto& dart : Board().Darts()) EXPECT_TRUE(dart->IsOnBoost());
}

TEST_F(PowerUpTest, ARandomRewardGivesOneOfTheOtherKindsEffectsAtItsOwnPlaceAndFacing) {
  // Nine gifts, so that the random draws bring up all three effects at least once; the check on
  // the seen set fails otherwise.
  constexpr int k_Count = 9;
  for (int i = 0; i < k_Count; ++i) {
    // Spreads the gifts 2 units apart, from x = -8 for the first to x = 8 for the last, which
    // keeps them inside the play area's half width of 10.
    const Engine::Vector3 at{-8.f + 2.f * static_cast<float>(i), -4.f, 0.f};
    AddToLevel([at](Engine::Scene& i_Scene, Engine::GameObject& i_Level) {
      // Facing +x, so an added dart shows whose facing it took.
      BuildPowerUp(i_Scene, &i_Level, at, ePowerUpKind::RandomReward)
          ->GetTransform()
          .SetLocalEulerAngles({0.f, 90.f, 0.f});
    });
  }
  Start();
  PowerUpAddDart::AddDart({0.f, -2.f, 0.f}, {0.f, 1.f, 0.f});  // a dart to be set on fire
  // Darts are held still between pick-ups, so none flies into the next power-up.
  const auto holdDarts = [this] {
    for (const auto& dart : Board().Darts()) dart->TogglePhysics(true);
  };
  holdDarts();
  std::set<std::string> seen;
  for (int i = 0; i < k_Count; ++i) {
    SCOPED_TRACE(i);
    PowerUpBase& powerUp = At(static_cast<std::size_t>(i));
    const Engine::Vector3 at = powerUp.GetTransform().Position();
    // Clears the boost left by an earlier gift; otherwise a fire effect could not be told from an
    // old one.
    for (const auto& dart : Board().Darts()) dart->FinishBoost();
    const int money = Money();
    const std::size_t darts = Board().Darts().size();
    auto* reveal =
        powerUp.GetGameObject().FindDescendant("GiftReveal")->GetComponent<Engine::SpriteRenderer>();
    powerUp.ApplyPowerUp();
    RunSeconds(1.3);
    ASSERT_TRUE(reveal->IsEnabled()) << "the gift shows what it gave";

    const bool paid = Money() == money + 300;
    const bool added = Board().Darts().size() == darts + 1;
    // True for an empty list too, so the dart added before the loop is needed: without it a coin
    // gift would count as fire as well.
    const bool fired = std::all_of(Board().Darts().begin(), Board().Darts().end(),
                                   [](const auto& i_Dart) { return i_Dart->IsOnBoost(); });
    // The three flags add up as 0 or 1 each, so the sum catches both a gift without effect and one
    // that gave two.
    EXPECT_EQ(paid + added + fired, 1) << "one effect, once";
    const ePowerUpKind gift = paid    ? ePowerUpKind::ExtraCurrency
                              : fired ? ePowerUpKind::FireDarts
                                      : ePowerUpKind::AddDart;
    EXPECT_EQ(reveal->Sprite(), PowerUpPicture(gift));
    if (paid) seen.insert("coins");
    if (fired) seen.insert("fire");
    if (added) {
      seen.insert("dart");
      const DartController& dart = *Board().Darts().back();
      // The dart has been flying since the punch ended, so its place is only near the gift's. Its
      // speed is checked along x because the gift was turned to face that way.
      EXPECT_NEAR(dart.GetTransform().Position().x, at.x, 0.3f);
      EXPECT_NEAR(dart.GetTransform().Position().y, at.y, 0.3f);
      EXPECT_NEAR(dart.Body()->GetVelocity().x, PowerUpAddDart::k_LaunchSpeed, 1e-3f);
    }
    // Holds the dart this gift may have added, before the next gift is tried.
    holdDarts();
  }
  EXPECT_EQ(seen, (std::set<std::string>{"coins", "dart", "fire"}));
  // Lets the last badge finish too; the loop left it showing.
  RunSeconds(GiftReveal::k_Seconds);
  for (int i = 0; i < k_Count; ++i) {
    Engine::GameObject* reveal = At(static_cast<std::size_t>(i)).GetGameObject().FindDescendant("GiftReveal");
    ASSERT_NE(reveal, nullptr) << "back under its gift";
    EXPECT_FALSE(reveal->GetComponent<Engine::SpriteRenderer>()->IsEnabled());
  }
}

TEST_F(PowerUpTest, AGiftsBadgeStartsWhereTheGiftWasOrInSightWhenTheCameraHasMovedOn) {
  AddToLevel([](Engine::Scene& i_Scene, Engine::GameObject&) {
    Engine::GameObject* camera = i_Scene.CreateGameObject("Main Camera");
    camera->SetTag(Engine::Camera::k_MainCameraTag);
    // Level with the first gift at y = -5, which leaves the second, at y = -40, out of view.
    camera->GetTransform().SetPosition(Engine::Vector3{0.f, -5.f, -20.f});
    camera->AddComponent<Engine::Camera>();
  });
  Place(ePowerUpKind::RandomReward, {2.f, -5.f, 0.f});   // in sight
  Place(ePowerUpKind::RandomReward, {0.f, -40.f, 0.f});  // far below the view
  Start();
  const Engine::Camera& camera = *Engine::Camera::Main();
  // Taken now: a badge leaves its gift while it plays.
  Engine::GameObject* reveals[] = {At(0).GetGameObject().FindDescendant("GiftReveal"),
                                   At(1).GetGameObject().FindDescendant("GiftReveal")};
  for (std::size_t i = 0; i < 2; ++i) At(i).ApplyPowerUp();
  RunSeconds(1.3);
  for (Engine::GameObject* reveal : reveals) {
    SCOPED_TRACE(reveal == reveals[0] ? "in sight" : "below");
    ASSERT_TRUE(reveal->GetComponent<Engine::SpriteRenderer>()->IsEnabled());
    // Viewport coordinates run from 0 to 1 across the picture, so the limits below ask for a
    // margin of a tenth on each side.
    const Engine::Vector3 seen = camera.WorldToViewportPoint(reveal->GetTransform().Position());
    EXPECT_GT(seen.x, 0.1f);
    EXPECT_LT(seen.x, 0.9f);
    EXPECT_GT(seen.y, 0.1f);
    EXPECT_LT(seen.y, 0.9f);
  }
  EXPECT_NEAR(reveals[0]->GetTransform().Position().x, 2.f, 1e-3f)
      << "a gift in sight shows its badge where it was";
}

}  // namespace
}  // namespace Popfall
