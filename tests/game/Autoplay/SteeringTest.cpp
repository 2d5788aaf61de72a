#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Math/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/Autoplay/Steering.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Levels/LevelBuilder.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

using Engine::Vector3;

// A row of balloons below a dart at the top, close enough that every lane meets one; all tough
// but the one at the far left.
ControlLevel RowOfBalloons() {
  ControlLevel level;
  for (const float x : {-4.8f, -3.2f, -1.6f, 0.f, 1.6f, 3.2f, 4.8f})
    level.balloons.push_back({{x, -6.f, 0.f}, std::fabs(x + 3.2f) < 0.1f ? 2.f : 8.f});
  level.chest = Vector3(0.f, -60.f, 0.f);
  return level;
}

class SteeringTest : public ::testing::Test {
 protected:
  SteeringTest() : m_World(RowOfBalloons()) {
    m_World.Start();
    m_World.RunFrames(2);
  }

  // A wall of the level, as the level builder makes them.
  void AddWall(const Vector3& i_Centre, const Vector3& i_Size, float i_Angle) {
    Engine::GameObject* wall =
        m_World.Game().Scene().CreateGameObject("Wall", &m_World.Board().GetGameObject());
    wall->SetLayer(Engine::Layers::NameToLayer(LevelBuilder::k_WallLayerName));
    wall->GetTransform().SetPosition(i_Centre);
    wall->GetTransform().SetLocalEulerAngles(Vector3{0.f, 0.f, i_Angle});
    wall->AddComponent<Engine::BoxCollider>()->SetSize(i_Size);
    m_World.RunFrames(1);
  }

  ControlWorld m_World;
};

// The lane steered down is the one with the least health ahead that no wall hides; a damaged
// balloon counts with what it has left.
TEST_F(SteeringTest, SteersDownTheLaneWithTheLeastHealthAheadInSight) {
  const Vector3 dart(0.f, 0.f, 0.f);
  const auto steer = [&] {
    Steering steering;
    steering.StartRound(0.0);
    return steering.Target(m_World.Board(), dart, 0.1).x;
  };
  EXPECT_NEAR(steer(), -3.2f, Steering::k_HitHalfWidth) << "the weak balloon's lane";

  Health* right = nullptr;
  for (const auto& balloon : m_World.Board().Balloons())
    if (std::fabs(balloon->GetTransform().Position().x - 3.2f) < 0.1f) right = &balloon->GetHealth();
  ASSERT_NE(right, nullptr);
  right->SetValue(1.f);
  EXPECT_NEAR(steer(), 3.2f, Steering::k_HitHalfWidth) << "the balloon hit down to 1";

  // A post between the dart and both weak lanes: out of reach, whatever they hold.
  AddWall({-2.3f, 0.f, 0.f}, {0.3f, 4.f, 1.f}, 0.f);
  AddWall({2.3f, 0.f, 0.f}, {0.3f, 4.f, 1.f}, 0.f);
  const float walled = steer();
  EXPECT_GT(walled, -2.3f);
  EXPECT_LT(walled, 2.3f);
}

TEST_F(SteeringTest, ADartThatStopsGettingDeeperIsSteeredToAnotherLaneUntilItFalls) {
  Steering steering;
  steering.StartRound(0.0);
  const Vector3 stuck(-2.f, -4.f, 0.f);
  double now = 0.0;
  for (; now < Steering::k_StallSeconds; now += 0.5) steering.Target(m_World.Board(), stuck, now);
  EXPECT_FALSE(steering.IsEscaping());
  const Vector3 away = steering.Target(m_World.Board(), stuck, now + 0.5);
  EXPECT_TRUE(steering.IsEscaping());
  EXPECT_GE(std::fabs(away.x - stuck.x), 1.5f);
  EXPECT_EQ(steering.Escapes(), 1);

  // Still stuck: a new try; falling again ends the escape.
  now += 0.5;
  for (double end = now + Steering::k_StallSeconds + 1.0; now < end; now += 0.5)
    steering.Target(m_World.Board(), stuck, now);
  EXPECT_EQ(steering.Escapes(), 2);
  steering.Target(m_World.Board(), stuck - Vector3(0.f, 2.f, 0.f), now);
  EXPECT_FALSE(steering.IsEscaping());
}

// The deepest dart's x every 10 frames of the first round the autoplayer plays with a seed.
std::vector<float> FirstRoundTrack(std::uint32_t i_Seed) {
  Engine::Random::Seed(i_Seed);
  ControlLevel shipped;
  shipped.useShippedLevel = true;
  ControlWorld world(shipped);
  world.Start(true);
  auto* player = world.Game().Scene().FindObjectOfType<Autoplayer>();
  std::vector<float> track;
  for (int frame = 0; frame < 60 * 60 && track.size() < 40; ++frame) {
    world.RunFrames(1);
    const Engine::Transform* deepest = world.Board().DeepestDart();
    if (player->RoundsStarted() > 0 && !GameManager::Instance().IsMergeMenu() && deepest && frame % 10 == 0)
      track.push_back(deepest->Position().x);
  }
  return track;
}

TEST(SteeringSeeds, EachSeedPlaysItsOwnFirstRoundAndTheSameSeedTheSameOne) {
  const std::vector<float> one = FirstRoundTrack(1);
  ASSERT_GE(one.size(), 20u);
  EXPECT_EQ(FirstRoundTrack(1), one);
  EXPECT_NE(FirstRoundTrack(2), one);
}

}  // namespace
}  // namespace Popfall::Testing
