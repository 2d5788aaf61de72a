#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Tween/Tweens.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Input/IdleClickManager.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

using Engine::Vector3;

const Vector3 k_Target{0.f, -8.f, 0.f};  // just below the grid, in sight from the start

// A round with the shipped tuning whose one dart falls from above onto a point of the level.
class DroppedDart {
 public:
  DroppedDart(ControlLevel i_Level, float i_OffCentre) : m_World(std::move(i_Level)) {
    m_World.Start();
    m_World.Game().Scene().FindObjectOfType<IdleClickManager>()->SetEnabled(false);  // keeps a time scale
    GameManager::Instance().StartGame();
    GameManager::Instance().StartRound();
    m_World.RunFrames(1);
    m_Dart = m_World.Board().Darts().front().Get();
    Engine::Tweens::Kill(&m_Dart->GetGameObject());  // no launch jump: the drop starts here
    m_Dart->GetTransform().SetPosition(k_Target + Vector3{i_OffCentre, 3.2f, 0.f});
    m_Dart->Body()->SetVelocity(Vector3{0.f, -8.f, 0.f});
  }

  ControlWorld m_World;
  DartController* m_Dart = nullptr;
};

// The dart's highest point above where it hit the balloon, and where it is some time after.
struct Bounce {
  float rise = 0.f;
  Vector3 end{0.f};
};

Bounce DropOntoABalloon(float i_OffCentre, double i_SecondsAfter) {
  ControlLevel level;
  level.balloons = {{k_Target, 3.f}};
  DroppedDart drop(level, i_OffCentre);
  std::optional<Vector3> hitAt;
  drop.m_World.Board().Balloons().front()->GetHealth().OnHealthChanged.Add([&](float, float) {
    if (!hitAt) hitAt = drop.m_Dart->GetTransform().Position();
  });
  for (int i = 0; i < 60 && !hitAt; ++i) drop.m_World.RunFrames(1);
  Bounce bounce;
  EXPECT_TRUE(hitAt) << "the dart never reached the balloon";
  if (!hitAt) return bounce;
  for (int i = 0; i < static_cast<int>(i_SecondsAfter * 60.0); ++i) {
    drop.m_World.RunFrames(1);
    bounce.rise = std::max(bounce.rise, drop.m_Dart->GetTransform().Position().y - hitAt->y);
  }
  bounce.end = drop.m_Dart->GetTransform().Position();
  return bounce;
}

TEST(DartInPlayTest, ADartBouncesUpAndAwayOffABalloonItFallsOnto) {
  struct Case {
    float offCentre;  // where the dart falls, from the balloon's centre
    float minRise;    // units it climbs above the point of the hit
  };
  const Case cases[] = {{0.f, 0.5f}, {-0.35f, 0.2f}, {0.35f, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "off centre " << c.offCentre);
    const Bounce bounce = DropOntoABalloon(c.offCentre, 0.4);
    EXPECT_GT(bounce.rise, c.minRise);
    if (c.offCentre != 0.f) {
      EXPECT_GT((bounce.end.x - k_Target.x) * c.offCentre, c.offCentre * c.offCentre + 0.3f)
          << "it leaves sideways, on the side it came down";
    }
  }
}

TEST(DartInPlayTest, ADartOnTheChestWinsTheLevelTheTriggerTimeOfRealSecondsLaterAtDoubleSpeed) {
  ControlLevel level;
  level.chest = k_Target;
  DroppedDart drop(level, 0.f);
  Engine::Time::SetTimeScale(2.f);
  const int levelBefore = StorageManager::Instance().CurrentLevel();
  const int coinsBefore = StorageManager::Instance().CoinsAmount();
  for (int i = 0; i < 60 && !drop.m_World.Board().IsLevelOver(); ++i) drop.m_World.RunFrames(1);
  ASSERT_TRUE(drop.m_World.Board().IsLevelOver()) << "the dart never opened the chest";
  EXPECT_EQ(StorageManager::Instance().CoinsAmount(),
            coinsBefore + GameConfig::Instance().GamePlay.ChestOpenReward);

  const double trigger = GameConfig::Instance().GamePlay.LevelEndTriggerTime;
  drop.m_World.Game().RunSeconds(trigger - 0.1);
  EXPECT_NE(GameManager::Instance().GameState, BrindleSDKSlim::eGameState::Finished);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), levelBefore);
  drop.m_World.Game().RunSeconds(0.2);
  EXPECT_EQ(GameManager::Instance().GameState, BrindleSDKSlim::eGameState::Finished);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), levelBefore + 1);
  EXPECT_TRUE(drop.m_World.Board().Darts().empty());
}

// A dart dropped onto the middle of a wall sloping at i_Degrees: how far it climbed back above its
// lowest point while on the wall, whether it slid off the wall's lower end in the time, and which way.
struct Slide {
  float rebound = 0.f;
  bool slidOff = false;
  float sideways = 0.f;
};

Slide DropOntoAWall(float i_Degrees, double i_Seconds) {
  DroppedDart drop(ControlLevel{}, 0.f);
  Engine::GameObject* wall = drop.m_World.Game().Scene().CreateGameObject("Sloping wall");
  wall->SetLayer(Engine::LayerMask::NameToLayer("Wall"));
  wall->GetTransform().SetPosition(k_Target);
  wall->GetTransform().SetLocalEulerAngles(Vector3{0.f, 0.f, i_Degrees});
  wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3{8.f, 0.5f, 1.f});
  const Vector3 start = drop.m_Dart->GetTransform().Position();
  const float lowerEnd = k_Target.y - 4.f * std::sin(std::abs(i_Degrees) * 3.14159265f / 180.f);
  Slide slide;
  float lowest = start.y;
  for (int i = 0; i < static_cast<int>(i_Seconds * 60.0) && !slide.slidOff; ++i) {
    drop.m_World.RunFrames(1);
    const Vector3 at = drop.m_Dart->GetTransform().Position();
    lowest = std::min(lowest, at.y);
    slide.rebound = std::max(slide.rebound, at.y - lowest);
    slide.slidOff = at.y < lowerEnd - 0.5f;
    slide.sideways = at.x - start.x;
  }
  return slide;
}

TEST(DartInPlayTest, ADartOnAWallSteeperThanTheSlopeRuleSlidesOffWithoutBeingKickedUp) {
  for (const float degrees : {35.f, -35.f, 50.f}) {
    SCOPED_TRACE(::testing::Message() << degrees << " degrees");
    const Slide slide = DropOntoAWall(degrees, 2.0);
    EXPECT_LT(slide.rebound, 0.2f) << "it stays on the wall";
    EXPECT_TRUE(slide.slidOff) << "it went down past the wall's end";
    EXPECT_LT(slide.sideways * degrees, 0.f) << "downhill";
  }
}

}  // namespace
}  // namespace Popfall::Testing
