// Counts heap allocations made by physics steps once a scene has settled, at malloc: the C++
// heap, Bullet (whose own blocks come from the engine's free lists) and everything else.
#include <cmath>

#include "tests/support/MallocCounter.h"

#include "tests/engine/Physics/PhysicsTestWorld.h"

namespace Engine::Testing {
namespace {

using SteadyState = PhysicsTestWorld;

TEST_F(SteadyState, StepsAllocateNothingOnceWarmedUp) {
  Ground();
  for (float x : {-5.5f, 5.5f}) Box(Make("Side", {x, 1.f, 0.f}), {1.f, 2.f, 2.f});
  // Played in the x-y plane, as the game does.
  for (int i = 0; i < 5; ++i)
    Ball("Ball", {1.2f * float(i) - 2.4f, 0.5f, 0.f})
        .GetComponent<Rigidbody>()
        ->SetConstraints(eRigidbodyConstraints::FreezePositionZ);
  GameObject& zone = Make("Zone", {0.f, 3.f, 0.f});
  Box(zone, Vector3(2.f)).SetIsTrigger(true);
  ContactRecorder& zoneLog = Recorder(zone);
  GameObject& floater = Ball("Floater", {0.f, 3.f, 0.f});
  floater.GetComponent<Rigidbody>()->SetUseGravity(false);
  // A kinematic paddle keeps pushing the balls about, so pairs start and end all the time.
  GameObject& paddleObject = Make("Paddle", {0.f, 0.5f, 0.f});
  Box(paddleObject, {0.3f, 1.f, 1.f});
  Rigidbody& paddle = Body(paddleObject);
  paddle.SetConstraints(eRigidbodyConstraints::FreezePositionZ);
  paddle.SetKinematic(true);
  ContactRecorder& paddleLog = Recorder(paddleObject);
  // A punched balloon in the balls' way and a pulsing static post: shapes resized every step.
  GameObject& balloon = Make("Punched", {3.f, 0.5f, 0.f});
  Body(balloon).SetKinematic(true);
  Sphere(balloon, 0.4f);
  ContactRecorder& balloonLog = Recorder(balloon);
  GameObject& post = Make("Post", {-3.f, 3.f, 0.f});
  Box(post, Vector3(0.5f));
  auto step = [&](int i_Step) {
    paddle.MovePosition({4.f * std::sin(0.05f * float(i_Step)), 0.5f, 0.f});
    const float punch = 1.f + 0.25f * std::sin(0.3f * float(i_Step));
    balloon.GetTransform().SetLocalScale(Vector3(punch));
    post.GetTransform().SetLocalScale({punch, 1.f, 1.f});
    m_Physics->Step(0.02f);
  };
  for (int i = 0; i < 400; ++i) step(i);
  const int entersBefore = paddleLog.collision.enter;
  const int balloonContactsBefore = balloonLog.collision.enter + balloonLog.collision.stay;

  const std::size_t before = TestSupport::MallocCount();
  for (int i = 400; i < 800; ++i) step(i);
  const std::size_t allocations = TestSupport::MallocCount() - before;

  // The counted steps really had contacts beginning and lasting.
  EXPECT_GT(paddleLog.collision.enter, entersBefore);
  EXPECT_GT(zoneLog.trigger.stay, 300);
  EXPECT_GT(balloonLog.collision.enter + balloonLog.collision.stay, balloonContactsBefore);
  // The sanitizers own the allocator, and nothing is counted under them.
  if (TestSupport::k_MallocCounted) {
    EXPECT_EQ(allocations, 0u);
  }
}

}  // namespace
}  // namespace Engine::Testing
