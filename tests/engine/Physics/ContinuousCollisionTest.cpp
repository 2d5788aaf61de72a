#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

namespace Engine::Testing {
namespace {

constexpr float k_BorderFace = 5.f;  // the border's inner face; it is 0.5 thick, 200 tall, centred on y = 0
constexpr float k_BallRadius = 0.3f;
constexpr int k_Steps = 25;

// A dart-sized fast ball beside a tall static border, in a world of its own. Far from the
// border's middle, where the ball plays here, Bullet's GJK normal for the pair tilts.
class BorderScene {
 public:
  BorderScene(const Vector3& i_Start, const Vector3& i_Velocity) {
    auto clock = std::make_unique<ManualClock>();
    m_Clock = clock.get();
    m_World = std::make_unique<World>(std::move(clock));
    m_World->AddSystem(std::make_unique<PhysicsWorld>());
    Scene& scene = m_World->GetScene();
    GameObject* border = scene.CreateGameObject("Border");
    border->GetTransform().SetPosition({k_BorderFace + 0.25f, 0.f, 0.f});
    border->AddComponent<BoxCollider>()->SetSize({0.5f, 200.f, 1.f});
    m_Ball = scene.CreateGameObject("Ball");
    m_Ball->GetTransform().SetPosition(i_Start);
    m_Ball->AddComponent<SphereCollider>()->SetRadius(k_BallRadius);
    auto* body = m_Ball->AddComponent<Rigidbody>();
    body->SetConstraints(eRigidbodyConstraints::FreezePositionZ | eRigidbodyConstraints::FreezeRotationX |
                         eRigidbodyConstraints::FreezeRotationY);
    body->SetCollisionDetectionMode(eCollisionDetectionMode::Continuous);
    body->SetVelocity(i_Velocity);
  }

  // The ball's positions after each of i_Steps fixed steps.
  std::vector<Vector3> Run(int i_Steps) {
    std::vector<Vector3> path;
    for (int i = 0; i < i_Steps; ++i) {
      m_Clock->Advance(0.02);
      m_World->RunFrame();
      path.push_back(m_Ball->GetTransform().Position());
    }
    return path;
  }

 private:
  ManualClock* m_Clock = nullptr;
  std::unique_ptr<World> m_World;
  GameObject* m_Ball = nullptr;
};

// The most steps in a row the ball stood still, beside a vertical border where gravity alone
// would move it.
int LongestStill(const Vector3& i_Start, const std::vector<Vector3>& i_Path) {
  int longest = 0;
  int still = 0;
  Vector3 previous = i_Start;
  for (const Vector3& p : i_Path) {
    still = glm::length(p - previous) < 1e-3f ? still + 1 : 0;
    longest = std::max(longest, still);
    previous = p;
  }
  return longest;
}

enum class eHeading { Away, AwayAndDown, Along, IntoAndDown, Into };

struct Heading {
  eHeading kind;
  Vector3 direction;
  const char* name;
};

TEST(BallAgainstBorder, LeavesOrSlidesAndNeitherSticksNorTunnels) {
  const Heading headings[] = {
      {eHeading::Away, {-1.f, 0.f, 0.f}, "away"},
      {eHeading::AwayAndDown, glm::normalize(Vector3{-9.6f, -25.6f, 0.f}), "away and down"},
      {eHeading::Along, {0.f, -1.f, 0.f}, "along"},
      {eHeading::IntoAndDown, glm::normalize(Vector3{5.f, -20.f, 0.f}), "into and down"},
      {eHeading::Into, {1.f, 0.f, 0.f}, "into"},
  };
  // Touching the border, and a little way into it.
  for (const float depth : {0.f, 0.05f, 0.15f}) {
    // Above and below the border's middle, where the tilt of its GJK normal changes sign.
    for (const float height : {60.f, -60.f}) {
      for (const Heading& heading : headings) {
        for (const float speed : {8.f, 25.f, 40.f}) {
          SCOPED_TRACE(::testing::Message() << heading.name << " at " << speed << " from depth " << depth
                                            << " at height " << height);
          const Vector3 start{k_BorderFace - k_BallRadius + depth, height, 0.f};
          const Vector3 velocity = heading.direction * speed;
          const std::vector<Vector3> path = BorderScene(start, velocity).Run(k_Steps);
          EXPECT_LE(LongestStill(start, path), 2);
          float furthest = start.x;
          for (const Vector3& p : path) furthest = std::max(furthest, p.x);
          EXPECT_LT(furthest, k_BorderFace) << "the centre went into the border";
          // At least half the way a free flight would go from the border.
          const Vector3 travelled = path.back() - start;
          const Vector3 flight = velocity * (0.02f * float(k_Steps));
          if (heading.kind == eHeading::Away || heading.kind == eHeading::AwayAndDown) {
            EXPECT_LT(travelled.x, 0.5f * flight.x);
          } else if (heading.kind == eHeading::Along) {
            EXPECT_LT(travelled.y, 0.5f * flight.y);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace Engine::Testing
