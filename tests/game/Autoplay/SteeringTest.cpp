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
#include "game/Levels/LevelBuilder.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

using Engine::Vector3;

// Two balloons below a dart at the top: the nearer one to the left, the other further right.
ControlLevel TwoBalloons() {
  ControlLevel level;
  level.balloons = {{{-2.f, -6.f, 0.f}, 1.f}, {{3.f, -9.f, 0.f}, 1.f}};
  level.chest = Vector3(0.f, -60.f, 0.f);
  return level;
}

class SteeringTest : public ::testing::Test {
 protected:
  SteeringTest() : m_World(TwoBalloons()) {
    m_World.Start();
    m_World.RunFrames(2);
  }

  // A wall of the level, as the level builder makes them.
  void AddWall(const Vector3& i_Centre, const Vector3& i_Size, float i_Angle) {
    Engine::GameObject* wall = m_World.Game().Scene().CreateGameObject("Wall", &m_World.Board().GetGameObject());
    wall->SetLayer(Engine::Layers::NameToLayer(LevelBuilder::k_WallLayerName));
    wall->GetTransform().SetPosition(i_Centre);
    wall->GetTransform().SetLocalEulerAngles(Vector3{0.f, 0.f, i_Angle});
    wall->AddComponent<Engine::BoxCollider>()->SetSize(i_Size);
    m_World.RunFrames(1);
  }

  ControlWorld m_World;
};

TEST_F(SteeringTest, AimsAtTheNearestBalloonNoWallHides) {
  const Vector3 dart(0.f, 0.f, 0.f);
  Steering open;
  open.StartRound(0.0);
  EXPECT_FLOAT_EQ(open.Target(m_World.Board(), dart, 0.1).x, -2.f) << "nothing in the way: the nearer one";

  // A sloping wall between the dart and the left balloon: steering there would pin the dart.
  AddWall({-1.f, -3.f, 0.f}, {3.f, 0.5f, 1.f}, 40.f);
  Steering walled;
  walled.StartRound(0.0);
  EXPECT_FLOAT_EQ(walled.Target(m_World.Board(), dart, 0.1).x, 3.f);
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
