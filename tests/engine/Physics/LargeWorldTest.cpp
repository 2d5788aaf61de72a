// Worlds far larger than any shipped level: more bodies than a fixed-capacity broadphase holds.
#include "tests/engine/Physics/PhysicsTestWorld.h"

namespace Engine::Testing {
namespace {

using LargeWorld = PhysicsTestWorld;

TEST_F(LargeWorld, MoreBodiesThanTheOldBroadphaseCapBuildAndCollide) {
  constexpr int k_Floaters = 20000;  // the old sweep-and-prune broadphase held 16 384 objects
  for (int i = 0; i < k_Floaters; ++i) {
    GameObject& floater = Make("Floater", {2.f * float(i % 100), -2.f * float(i / 100), 0.f});
    Sphere(floater, 0.5f);
    Body(floater).SetUseGravity(false);
  }
  // The last one made, far down the grid, is struck by a ball dropped onto it.
  const Vector3 last{2.f * float((k_Floaters - 1) % 100), -2.f * float((k_Floaters - 1) / 100), 0.f};
  GameObject& ball = Ball("Ball", last + Vector3{0.f, 1.5f, 0.f});
  ContactRecorder& hits = Recorder(ball);
  GameObject& still = Make("Still", {-10.f, 10.f, 0.f});
  Sphere(still, 0.5f);
  Body(still).SetUseGravity(false);

  Run(30);

  EXPECT_GE(hits.collision.enter, 1);
  EXPECT_LT(ball.GetTransform().Position().y, last.y + 1.5f);
  EXPECT_EQ(still.GetTransform().Position(), Vector3(-10.f, 10.f, 0.f));
}

}  // namespace
}  // namespace Engine::Testing
