/*
 * Checks how a Rigidbody moves: force modes, explosions, constraints, drag, bouncing, fast bodies,
 * sleep and being moved by hand. Tests on Floating bodies drop gravity so that a velocity can be
 * worked out exactly from one 0.02 s step; the others let bodies fall onto the Ground and look at
 * where they come to rest. Parameterised suites run one body through a table of cases. The later
 * tests make sure that a change to a Transform, a parent or a child collider reaches a body the
 * steps would otherwise leave alone, and that equal runs give equal results.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Physics/Physics.h"
#include "tests/engine/Physics/PhysicsTestWorld.h"

namespace Engine::Testing {
namespace {

// A body of the given mass floating without gravity.
class Floating : public PhysicsTestWorld {
 protected:
  // The collider is added before the body. Angular drag is zeroed so that a spin set by a test is
  // not damped before it is read.
  Rigidbody& FloatingBody(const Vector3& i_Position, float i_Mass = 1.f) {
    GameObject& object = Make("Body", i_Position);
    Sphere(object, 0.25f);
    Rigidbody& body = Body(object, i_Mass);
    body.SetUseGravity(false);
    body.SetAngularDrag(0.f);
    return body;
  }
};

struct ForceCase {
  eForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, force 10 on mass 2
};

class ForceModes : public Floating, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, VelocityAfterOneStep) {
  Rigidbody& body = FloatingBody({0.f, 0.f, 0.f}, 2.f);
  body.AddForce({10.f, 0.f, 0.f}, GetParam().mode);
  Run(1);
  EXPECT_NEAR(body.GetVelocity().x, GetParam().expectedSpeed, 1e-4f);
  // The position uses the speed gained in this same step, so an impulse giving 5 m/s moves the
  // body 5 * 0.02 = 0.1 m at once.
  EXPECT_NEAR(body.GetTransform().Position().x, GetParam().expectedSpeed * 0.02f, 1e-5f);
  // Forces last one step; instant changes stay.
  Run(1);
  EXPECT_NEAR(body.GetVelocity().x, GetParam().expectedSpeed, 1e-4f);
}

// Force 10 on mass 2 for 0.02 s: Force gives 10 / 2 * 0.02 = 0.1, Acceleration ignores mass and
// gives 10 * 0.02 = 0.2, Impulse ignores time and gives 10 / 2 = 5, and VelocityChange ignores
// both and gives 10.
INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         ::testing::Values(ForceCase{eForceMode::Force, 0.1f},
                                           ForceCase{eForceMode::Acceleration, 0.2f},
                                           ForceCase{eForceMode::Impulse, 5.f},
                                           ForceCase{eForceMode::VelocityChange, 10.f}));

TEST_F(Floating, TorqueModesScaleLikeForces) {
  Rigidbody& a = FloatingBody({0.f, 0.f, 0.f}, 2.f);
  Rigidbody& b = FloatingBody({5.f, 0.f, 0.f}, 2.f);
  // Both modes ignore how hard the body is to turn: the first gives 1 * 0.02 = 0.02 rad/s after a
  // step, the second 1 rad/s at once. The bodies are 5 m apart and do not touch.
  a.AddTorque({0.f, 0.f, 1.f}, eForceMode::Acceleration);
  b.AddTorque({0.f, 0.f, 1.f}, eForceMode::VelocityChange);
  Run(1);
  EXPECT_NEAR(a.GetAngularVelocity().z, 0.02f, 1e-4f);
  EXPECT_NEAR(b.GetAngularVelocity().z, 1.f, 1e-4f);
}

struct ExplosionCase {
  // Becomes part of the gtest test name, so it must be unique in the suite and made of letters,
  // digits or underscores.
  const char* name;
  Vector3 position;
  float radius;
  float upwards;
  Vector3 expectedVelocity;  // impulse 10 on mass 1
};

class Explosion : public Floating, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(Explosion, PushesAwayWithLinearFalloff) {
  const ExplosionCase& c = GetParam();
  Rigidbody& body = FloatingBody(c.position);
  body.AddExplosionForce(10.f, {0.f, 0.f, 0.f}, c.radius, c.upwards, eForceMode::Impulse);
  // Read without a step in between: an impulse has to change the velocity as soon as it is
  // applied.
  const Vector3 v = body.GetVelocity();
  EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-4f);
  EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-4f);
  EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-4f);
}

// For "Upwards" the push comes from 1 m below the centre, which tilts it to 45 degrees. The
// falloff still goes by the true distance of 1, so the strength stays 7.5 and is shared equally
// between x and y, about 5.3 each.
const float k_Diagonal = 7.5f / std::sqrt(2.f);
// The strength is 10 * (1 - distance / radius): at 1 of 4 that is 7.5, at 2 of 4 it is 5, and past
// the radius nothing. A radius of 0 means no falloff, so the body 50 m away gets the full 10.
INSTANTIATE_TEST_SUITE_P(
    Physics, Explosion,
    ::testing::Values(ExplosionCase{"Near", {1.f, 0.f, 0.f}, 4.f, 0.f, {7.5f, 0.f, 0.f}},
                      ExplosionCase{"Halfway", {0.f, -2.f, 0.f}, 4.f, 0.f, {0.f, -5.f, 0.f}},
                      ExplosionCase{"Beyond", {5.f, 0.f, 0.f}, 4.f, 0.f, {0.f, 0.f, 0.f}},
                      ExplosionCase{"NoRadius", {50.f, 0.f, 0.f}, 0.f, 0.f, {10.f, 0.f, 0.f}},
                      ExplosionCase{"Upwards", {1.f, 0.f, 0.f}, 4.f, 1.f, {k_Diagonal, k_Diagonal, 0.f}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(Floating, KinematicBodyIgnoresVelocityAndForces) {
  Rigidbody& body = FloatingBody({0.f, 0.f, 0.f});
  body.SetKinematic(true);
  body.SetVelocity({3.f, 0.f, 0.f});
  body.AddForce({0.f, 100.f, 0.f}, eForceMode::VelocityChange);
  Run(5);
  // Had the velocity counted, five steps at 3 m/s would have moved the body 0.3 m. The comparison
  // is exact, so no drift is accepted.
  EXPECT_EQ(body.GetTransform().Position(), Vector3(0.f));
}

TEST_F(PhysicsTestWorld, ConstraintsFreezeAxes) {
  GameObject& object = Make("Body", {0.f, 5.f, 0.f});
  Box(object, {1.f, 1.f, 1.f});
  Rigidbody& body = Body(object);
  body.SetConstraints(eRigidbodyConstraints::FreezePositionZ | eRigidbodyConstraints::FreezeRotationX |
                      eRigidbodyConstraints::FreezeRotationY);
  // The push has a part along the free x axis and one along the frozen z axis. Ten steps at 1 m/s
  // make 0.2 m on x, well over the 0.1 asked for below.
  body.AddForce({1.f, 0.f, 5.f}, eForceMode::VelocityChange);
  body.AddTorque({3.f, 3.f, 3.f}, eForceMode::VelocityChange);
  Run(10);
  const Vector3 p = object.GetTransform().Position();
  // Exact on purpose: a frozen axis may not gain even a rounding error, in position here and in
  // spin below.
  EXPECT_EQ(p.z, 0.f);
  EXPECT_GT(p.x, 0.1f);
  EXPECT_LT(p.y, 5.f);  // gravity still acts
  const Vector3 w = body.GetAngularVelocity();
  EXPECT_EQ(w.x, 0.f);
  EXPECT_EQ(w.y, 0.f);
  EXPECT_NEAR(w.z, 3.f, 0.1f);
}

TEST_F(PhysicsTestWorld, DragSlowsAndGravitySwitchesOff) {
  Physics::SetGravity({0.f, -20.f, 0.f});
  GameObject& a = Ball("A", {0.f, 10.f, 0.f});
  GameObject& b = Ball("B", {5.f, 10.f, 0.f});
  GameObject& c = Ball("C", {10.f, 10.f, 0.f});
  b.GetComponent<Rigidbody>()->SetDrag(5.f);
  c.GetComponent<Rigidbody>()->SetUseGravity(false);
  Run(1);
  // One step under gravity of 20 gives 20 * 0.02 = 0.4 m/s downwards.
  EXPECT_NEAR(a.GetComponent<Rigidbody>()->GetVelocity().y, -0.4f, 1e-4f);
  Run(20);
  const float fallA = 10.f - a.GetTransform().Position().y;
  const float fallB = 10.f - b.GetTransform().Position().y;
  EXPECT_GT(fallB, 0.f);
  // Compared with the fall of the ball without added drag, so the test does not depend on the
  // exact damping formula.
  EXPECT_LT(fallB, 0.8f * fallA);
  EXPECT_EQ(c.GetTransform().Position().y, 10.f);
}

TEST_F(PhysicsTestWorld, BouncinessCombinesAsTheBouncierSide) {
  Ground();
  GameObject& bouncy = Ball("Bouncy", {-2.f, 3.f, 0.f});
  GameObject& dull = Ball("Dull", {2.f, 3.f, 0.f});
  // Just the ball gets a material. The floor is left as it is, so the high rebound has to come
  // from the ball's side of the pair.
  bouncy.GetComponent<Collider>()->SetMaterial({0.9f, 0.6f});
  float bouncyPeak = 0.f;
  float dullPeak = 0.f;
  // Peaks are taken only after the first landing; otherwise the drop height of 3 would itself
  // count as the peak.
  Run(50);  // both have landed once
  for (int i = 0; i < 60; ++i) {
    Run(1);
    bouncyPeak = std::max(bouncyPeak, bouncy.GetTransform().Position().y);
    dullPeak = std::max(dullPeak, dull.GetTransform().Position().y);
  }
  // A resting ball has its centre at 0.5, so 1.5 means a rebound of at least 1 m, and 0.6 leaves
  // the dull ball no more than 0.1 m.
  EXPECT_GT(bouncyPeak, 1.5f);
  EXPECT_LT(dullPeak, 0.6f);
}

struct TunnelCase {
  eCollisionDetectionMode mode;
  bool stopped;
};

class FastBody : public Floating, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(FastBody, ContinuousDetectionStopsAtThinWall) {
  GameObject& wall = Make("Wall", {3.f, 0.f, 0.f});
  Box(wall, {0.05f, 4.f, 4.f});
  Rigidbody& dart = FloatingBody({0.f, 0.f, 0.f});
  dart.SetCollisionDetectionMode(GetParam().mode);
  // The wall is 0.05 thick around x = 3 and one step carries the body from 0 to 6, so at no step's
  // end does it overlap the wall. Discrete detection lets it through; Continuous must catch it on
  // the way.
  dart.SetVelocity({300.f, 0.f, 0.f});  // 6 m per step
  Run(5);
  // One check serves both cases: the body is short of the wall exactly when the case says it was
  // stopped.
  EXPECT_EQ(dart.GetTransform().Position().x < 3.f, GetParam().stopped);
}

INSTANTIATE_TEST_SUITE_P(Physics, FastBody,
                         ::testing::Values(TunnelCase{eCollisionDetectionMode::Discrete, false},
                                           TunnelCase{eCollisionDetectionMode::Continuous, true}));

TEST_F(PhysicsTestWorld, TeleportAndSleep) {
  Ground();
  GameObject& ball = Ball("Ball", {0.f, 0.5f, 0.f});
  Rigidbody& body = *ball.GetComponent<Rigidbody>();
  Run(5);
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  Run(5);
  EXPECT_TRUE(body.IsSleeping());
  // Moving the Transform by hand places the body there and wakes it.
  ball.GetTransform().SetPosition({3.f, 4.f, 0.f});
  // A single step is enough to show both effects: x is at the new place, and y has begun to drop
  // from 4, which a body still asleep would not do.
  Run(1);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_NEAR(ball.GetTransform().Position().x, 3.f, 1e-4f);
  EXPECT_LT(ball.GetTransform().Position().y, 4.f);
  EXPECT_GT(ball.GetTransform().Position().y, 3.9f);
}

TEST_F(PhysicsTestWorld, BodyDisabledLeavesTheWorldWithItsCollidersAndReturns) {
  Ground();
  GameObject& ball = Ball("Ball", {0.f, 3.f, 0.f});
  Rigidbody& body = *ball.GetComponent<Rigidbody>();
  Collider& collider = *ball.GetComponent<Collider>();
  body.SetEnabled(false);
  // The collider leaves the world together with its body and at once, before any step. Left
  // behind, it would act as an obstacle with nothing moving it.
  EXPECT_FALSE(collider.IsInWorld());
  Run(10);
  EXPECT_EQ(ball.GetTransform().Position().y, 3.f);
  body.SetEnabled(true);
  EXPECT_TRUE(collider.IsInWorld());
  EXPECT_EQ(collider.GetAttachedRigidbody(), &body);
  // 80 steps are 1.6 s, time for the ball to fall from 3 and settle with its centre one radius
  // above the floor.
  Run(80);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTestWorld, RigidbodyAddedAfterColliderAdoptsIt) {
  Ground();
  GameObject& box = Make("Box", {0.f, 2.f, 0.f});
  Collider& collider = Box(box, {1.f, 1.f, 1.f});
  EXPECT_EQ(collider.GetAttachedRigidbody(), nullptr);
  // The collider already exists as a static one and must be taken over by the new body. If it
  // stayed static, the box would not come down from y = 2.
  Body(box);
  EXPECT_NE(collider.GetAttachedRigidbody(), nullptr);
  Run(80);
  EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f);
}

// A separate world per run, so no state carries over between the two.
std::vector<Vector3> SimulatePile() {
  auto clock = std::make_unique<ManualClock>();
  // Taken before the clock is moved into the World, which owns it from then on.
  ManualClock& time = *clock;
  World world(std::move(clock));
  world.AddSystem(std::make_unique<PhysicsWorld>());
  Scene& scene = world.GetScene();
  scene.CreateGameObject("Ground")->AddComponent<BoxCollider>()->SetSize({20.f, 1.f, 20.f});
  scene.Find("Ground")->GetTransform().SetPosition({0.f, -0.5f, 0.f});
  std::vector<GameObject*> balls;
  for (int i = 0; i < 6; ++i) {
    GameObject* ball = scene.CreateGameObject("Ball");
    // Each ball starts 0.3 further right and 1.1 higher than the one before, so the stack leans
    // and cannot simply settle as a column.
    ball->GetTransform().SetPosition({0.3f * float(i), 1.f + 1.1f * float(i), 0.f});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    balls.push_back(ball);
  }
  for (int i = 0; i < 120; ++i) {
    time.Advance(0.02);
    world.RunFrame();
  }
  std::vector<Vector3> out;
  for (GameObject* b : balls) out.push_back(b->GetTransform().Position());
  return out;
}

TEST(PhysicsDeterminism, SameInputsGiveSameResults) {
  const std::vector<Vector3> first = SimulatePile();
  const std::vector<Vector3> second = SimulatePile();
  // Exact equality, with no tolerance: two runs with the same steps must agree on every position.
  EXPECT_EQ(first, second);
  EXPECT_GT(first.back().x - first.front().x, 0.5f);  // the pile toppled: a real simulation
}

// A sleeping body is left alone by the steps until something touches it, and an awake one reads
// its Transform only when told it moved; each way of moving either must still reach Bullet.
TEST_F(PhysicsTestWorld, ASleepingBodyFollowsEveryWayItIsMoved) {
  struct Case {
    const char* name;
    // Whatever way it goes about it, each move must leave the ball at x = 3, since the checks
    // below are shared by all cases.
    std::function<void(GameObject& i_Ball, GameObject& i_Holder)> move;
  };
  const std::vector<Case> cases = {
      {"its holder moved",
       [](GameObject&, GameObject& i_Holder) {
         // The ball hangs under the holder with x = 0, so shifting the holder by 3 takes it to x =
         // 3 without its own Transform being set.
         i_Holder.GetTransform().SetPosition({3.f, 0.f, 0.f});
       }},
      {"MovePosition",
       [](GameObject& i_Ball, GameObject&) {
         i_Ball.GetComponent<Rigidbody>()->MovePosition({3.f, 0.5f, 0.f});
       }},
      {"its Transform set twice",
       [](GameObject& i_Ball, GameObject&) {
         i_Ball.GetTransform().SetPosition({1.f, 0.5f, 0.f});
         i_Ball.GetTransform().SetPosition({3.f, 0.5f, 0.f});
       }},
  };
  Ground();
  // A kinematic body at rest is passed by too.
  enum class eState { Asleep, Kinematic, Awake };
  for (const eState state : {eState::Asleep, eState::Kinematic, eState::Awake}) {
    const bool kinematic = state == eState::Kinematic;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (kinematic                ? ", kinematic"
                                          : state == eState::Awake ? ", awake"
                                                                   : ", asleep"));
      GameObject& holder = Make("Holder", {0.f, 0.f, 0.f});
      GameObject& ball = Ball("Ball", {0.f, 0.5f, 0.f});
      ball.GetTransform().SetParent(&holder.GetTransform(), true);
      Rigidbody& body = *ball.GetComponent<Rigidbody>();
      // Lets the ball settle on the floor before it is put into the state under test.
      Run(5);
      if (kinematic)
        body.SetKinematic(true);
      else if (state == eState::Asleep)
        body.Sleep();
      Run(5);  // steps that pass the resting body by, or write the awake one back
      ASSERT_EQ(body.IsSleeping(), state == eState::Asleep);
      c.move(ball, holder);
      Run(1);
      // The new place is checked three ways: in the body, in the Transform, and by a ray from
      // above that has to meet the collider there.
      EXPECT_NEAR(body.GetPosition().x, 3.f, 1e-3f);
      EXPECT_NEAR(ball.GetTransform().Position().x, 3.f, 1e-3f);
      RaycastHit hit;
      EXPECT_TRUE(Physics::Raycast({3.f, 3.f, 0.f}, {0.f, -1.f, 0.f}, hit) && hit.rigidbody == &body);
      // The next case casts its ray down at the same x = 3, so this case's objects must be gone by
      // then.
      holder.GetScene().Destroy(&holder);
      Run(1);
    }
  }
}

// A collider on a child moves without telling the body: a resting body with one still takes
// the child's new place.
TEST_F(PhysicsTestWorld, ASleepingBodyFollowsItsCollidersChild) {
  Ground();
  GameObject& ballObject = Make("Ball", {0.f, 0.5f, 0.f});
  Rigidbody& body = Body(ballObject);
  // The body sits on the parent, which has no collider of its own; its one shape belongs to this
  // child.
  GameObject& child = Make("Shape", {0.f, 0.f, 0.f}, 0, &ballObject);
  Sphere(child, 0.5f);
  Run(5);
  body.Sleep();
  Run(5);
  ASSERT_TRUE(body.IsSleeping());
  child.GetTransform().SetLocalPosition({3.f, 0.f, 0.f});
  Run(1);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({3.f, 3.f, 0.f}, {0.f, -1.f, 0.f}, hit) && hit.rigidbody == &body);
  // The ray may well meet the floor here, so a hit alone is no failure; it just must not belong to
  // the body.
  EXPECT_FALSE(Physics::Raycast({0.f, 3.f, 0.f}, {0.f, -1.f, 0.f}, hit) && hit.rigidbody == &body);
}

}  // namespace
}  // namespace Engine::Testing
