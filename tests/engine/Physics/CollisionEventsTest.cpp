/*
 * Drives a small physics world step by step and checks which contact and trigger events reach each
 * object, and how bodies move as a result. A test builds its objects, attaches recorders before
 * stepping, runs a number of steps and then compares the recorders' counts with positions.
 * Positions back up the events: a contact that is reported as ended must also stop holding the
 * ball up. Two parameterised fixtures repeat one scenario over ways of removing the ground and
 * over the layer matrix.
 */
#include <functional>

#include "engine/Physics/Layers.h"
#include "engine/Physics/Physics.h"
#include "tests/engine/Physics/PhysicsTestWorld.h"

namespace Engine::Testing {
namespace {

using CollisionEvents = PhysicsTestWorld;

TEST_F(CollisionEvents, LandingRaisesEnterOnceWithPointAndNormalThenStayThenExit) {
  GameObject& ground = Ground();
  auto& groundLog = Recorder(ground);
  GameObject& ball = Ball("Ball", {0.f, 2.f, 0.f});
  auto& ballLog = Recorder(ball);

  // Stepping one at a time stops at the first contact, so the data checked below comes from the
  // landing itself. The cap of 100 ends the loop if the ball never lands.
  for (int i = 0; i < 100 && ballLog.collision.enter == 0; ++i) Run(1);
  ASSERT_EQ(ballLog.collision.enter, 1);
  EXPECT_EQ(groundLog.collision.enter, 1);

  const Collision& hit = ballLog.lastEnter;
  EXPECT_EQ(hit.gameObject, &ground);
  EXPECT_TRUE(hit.gameObject->CompareTag("Border"));
  // The ground has no Rigidbody, so the ball sees null here, while the ground sees the ball's
  // body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_FALSE(hit.contacts.empty());
  const ContactPoint& contact = hit.contacts.front();
  EXPECT_NEAR(contact.point.y, 0.f, 0.05f);
  // On the ball the normal points away from the ground, on the ground away from the ball.
  EXPECT_NEAR(contact.normal.y, 1.f, 1e-3f);
  EXPECT_NEAR(groundLog.lastEnter.contacts.front().normal.y, -1.f, 1e-3f);
  EXPECT_EQ(contact.thisCollider, ball.GetComponent<Collider>());
  EXPECT_EQ(contact.otherCollider, ground.GetComponent<Collider>());
  EXPECT_GT(hit.relativeVelocity.y, 1.f);  // the ground rising towards the falling ball
  EXPECT_EQ(groundLog.lastEnter.rigidbody, ball.GetComponent<Rigidbody>());

  Run(30);
  EXPECT_EQ(ballLog.collision.enter, 1);
  // Stay comes once per step of contact; 25 out of 30 leaves room for a few steps without one.
  EXPECT_GE(ballLog.collision.stay, 25);
  EXPECT_EQ(ballLog.collision.exit, 0);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_FALSE(ballLog.lastStay.contacts.empty());

  // Lifting the ball by its transform breaks the contact without any collision response. Two steps
  // are enough for the exit and too few for a second landing.
  ball.GetTransform().SetPosition({0.f, 5.f, 0.f});
  Run(2);
  EXPECT_EQ(ballLog.collision.exit, 1);
  EXPECT_EQ(groundLog.collision.exit, 1);
  EXPECT_EQ(ballLog.collision.enter, 1);
  EXPECT_EQ(ballLog.trigger.enter, 0);
}

// The name becomes the suffix of the generated test, so it may hold only letters and digits and
// must be unique.
struct RemovalCase {
  const char* name;
  std::function<void(GameObject&)> remove;
};

class ContactRemoval : public PhysicsTestWorld, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(ContactRemoval, OtherSideHearsExitOnceAndBallFalls) {
  GameObject& ground = Ground();
  // The ball has a radius of 0.5, so at this height it starts out just touching the ground.
  GameObject& ball = Ball("Ball", {0.f, 0.5f, 0.f});
  auto& ballLog = Recorder(ball);
  Run(5);
  ASSERT_EQ(ballLog.collision.enter, 1);

  // The ground goes away between steps, and the ball must still get its exit, even when the other
  // object is destroyed. Ending below 0 shows that the contact itself is gone, not just that an
  // event was sent.
  GetParam().remove(ground);
  Run(30);
  EXPECT_EQ(ballLog.collision.exit, 1);
  EXPECT_EQ(ballLog.collision.enter, 1);
  EXPECT_LT(ball.GetTransform().Position().y, 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ContactRemoval,
    ::testing::Values(RemovalCase{"DisableCollider",
                                  [](GameObject& g) { g.GetComponent<Collider>()->SetEnabled(false); }},
                      RemovalCase{"DeactivateObject", [](GameObject& g) { g.SetActive(false); }},
                      RemovalCase{"DestroyObject", [](GameObject& g) { g.GetScene().Destroy(&g); }}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(CollisionEvents, ChildColliderReportsToItsObjectAndTheBodyObject) {
  Ground();
  GameObject& root = Make("Root", {0.f, 1.f, 0.f});
  Body(root);
  // The foot has no body of its own, so its box belongs to the root's body. Its centre is 0.25
  // below the root and its half height is 0.25, which puts the underside 0.5 below the root.
  GameObject& foot = Make("Foot", {0.f, -0.25f, 0.f}, 0, &root);
  Box(foot, {1.f, 0.5f, 1.f});
  auto& rootLog = Recorder(root);
  auto& footLog = Recorder(foot);

  Run(60);
  EXPECT_EQ(rootLog.collision.enter, 1);
  EXPECT_EQ(footLog.collision.enter, 1);
  EXPECT_EQ(footLog.lastEnter.contacts.front().thisCollider, foot.GetComponent<Collider>());
  // Resting on the child box: the body's origin sits half a metre above the floor.
  EXPECT_NEAR(root.GetTransform().Position().y, 0.5f, 0.02f);
}

// The zone spans -0.5 to 0.5 in height and the ball's radius is 0.5, so they overlap while the
// ball's centre is between 1 and -1. The run must carry it below -1 for the exit to come.
TEST_F(CollisionEvents, TriggerIsCrossedAndReportsEnterStayExitOnly) {
  GameObject& zone = Make("Zone", {0.f, 0.f, 0.f});
  Box(zone, {4.f, 1.f, 4.f}).SetIsTrigger(true);
  auto& zoneLog = Recorder(zone);
  GameObject& ball = Ball("Ball", {0.f, 2.f, 0.f});
  auto& ballLog = Recorder(ball);

  Run(60);
  EXPECT_EQ(zoneLog.trigger.enter, 1);
  EXPECT_EQ(ballLog.trigger.enter, 1);
  EXPECT_GT(zoneLog.trigger.stay, 0);
  EXPECT_EQ(zoneLog.trigger.exit, 1);
  EXPECT_EQ(ballLog.trigger.exit, 1);
  ASSERT_EQ(zoneLog.triggerOthers.size(), 1u);
  EXPECT_EQ(zoneLog.triggerOthers[0], "Ball");
  EXPECT_EQ(zoneLog.collision.enter + ballLog.collision.enter, 0);
  EXPECT_LT(ball.GetTransform().Position().y, -2.f);  // no contact response
}

// A query-only volume (bounds, touch planes) never pairs, on its own or on a moving body, but
// rays still find it.
TEST_F(CollisionEvents, QueryOnlyVolumeIsCrossedSilentlyAndStillAnswersRays) {
  GameObject& zone = Make("Zone", {0.f, 0.f, 0.f});
  BoxCollider& box = Box(zone, {4.f, 1.f, 4.f});
  box.SetIsTrigger(true);
  box.SetQueryOnly(true);
  auto& zoneLog = Recorder(zone);
  GameObject& ball = Ball("Ball", {0.f, 2.f, 0.f});
  auto& ballLog = Recorder(ball);
  GameObject& rider = Make("Rider", {0.f, 0.5f, 0.f}, 0, &ball);
  // The rider is a child of the ball, so its box moves with the ball's body and would meet the
  // zone as well if it were not query-only.
  Box(rider, Vector3(0.5f)).SetQueryOnly(true);

  Run(60);
  EXPECT_EQ(zoneLog.trigger.enter + zoneLog.trigger.stay + ballLog.trigger.enter, 0);
  EXPECT_EQ(zoneLog.collision.enter + ballLog.collision.enter, 0);
  EXPECT_LT(ball.GetTransform().Position().y, -2.f);
  RaycastHit hit;
  // By now the ball and its rider have fallen below the zone, so a ray from above meets the zone's
  // box first.
  ASSERT_TRUE(m_Physics->Raycast({0.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.collider, &box);
  // Turned back into a plain trigger, it reports the next crossing again.
  box.SetQueryOnly(false);
  ball.GetComponent<Rigidbody>()->MovePosition({0.f, 2.f, 0.f});
  // The speed gained in the first fall is cleared too, so the second crossing starts like the
  // first.
  ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.f));
  Run(60);
  EXPECT_EQ(zoneLog.trigger.enter, 1);
}

// The two boxes do overlap, since the zone reaches from -2 to 2 and the ground's top is at 0.
// Neither has a Rigidbody, and such a pair raises no event.
TEST_F(CollisionEvents, StaticTriggerIgnoresStaticColliders) {
  GameObject& zone = Make("Zone", {0.f, 0.f, 0.f});
  Box(zone, {4.f, 4.f, 4.f}).SetIsTrigger(true);
  auto& zoneLog = Recorder(zone);
  Ground();
  Run(5);
  EXPECT_EQ(zoneLog.trigger.enter, 0);
}

TEST_F(CollisionEvents, KinematicBodyCarriesDynamicOneAndIsNotMovedBack) {
  GameObject& platform = Make("Platform", {0.f, -0.5f, 0.f});
  Box(platform, {4.f, 1.f, 4.f});
  Rigidbody& lift = Body(platform, 50.f);
  lift.SetKinematic(true);
  auto& platformLog = Recorder(platform);
  // Kinematic against static never makes contact.
  GameObject& wall = Make("Wall", {0.f, -0.5f, 0.f});
  // The wall sits inside the platform, so a contact between them would raise the platform's enter
  // count above 1.
  Box(wall, {1.f, 1.f, 1.f});

  GameObject& ball = Ball("Ball", {0.f, 1.f, 0.f});
  Run(40);
  EXPECT_EQ(platformLog.collision.enter, 1);
  EXPECT_EQ(platformLog.lastEnter.gameObject, &ball);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);

  lift.SetVelocity({5.f, 0.f, 0.f});  // no effect on a kinematic body
  // 25 steps of 0.02 raise the platform's top from 0 to 0.5, which should leave the ball's centre
  // at 1.
  for (int i = 1; i <= 25; ++i) {
    platform.GetTransform().SetPosition({0.f, -0.5f + 0.02f * float(i), 0.f});
    Run(1);
    // The height must match exactly on each step: the simulation may not write its own position
    // over the one set here, however the ball presses on it.
    ASSERT_FLOAT_EQ(platform.GetTransform().Position().y, -0.5f + 0.02f * float(i));
    ASSERT_FLOAT_EQ(platform.GetTransform().Position().x, 0.f);
  }
  EXPECT_NEAR(ball.GetTransform().Position().y, 1.f, 0.05f);
  EXPECT_EQ(platformLog.collision.exit, 0);
}

TEST_F(CollisionEvents, KinematicSweepPushesDynamicBody) {
  Ground();
  GameObject& ball = Ball("Ball", {0.f, 0.5f, 0.f});
  GameObject& pusher = Make("Pusher", {-2.f, 0.5f, 0.f});
  Box(pusher, {1.f, 1.f, 1.f});
  Rigidbody& push = Body(pusher);
  push.SetKinematic(true);
  Run(5);
  // The pusher's front face starts at -1.5 and meets the ball's near side at -0.5 after 20 steps.
  // After 50 steps the face is at 1, so the ball must have been driven along in front of it.
  for (int i = 1; i <= 50; ++i) {
    push.MovePosition({-2.f + 0.05f * float(i), 0.5f, 0.f});
    Run(1);
  }
  EXPECT_FLOAT_EQ(pusher.GetTransform().Position().x, 0.5f);
  EXPECT_GT(ball.GetTransform().Position().x, 0.9f);
}

// The expected landing is the opposite of the ignore flag, and the second case proves that the
// ball does land when the layers are not ignored.
struct MatrixCase {
  bool ignore;
  bool landed;
};

class CollisionMatrix : public PhysicsTestWorld, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(CollisionMatrix, IgnoredLayersPassThroughEachOther) {
  const int dart = Layers::NameToLayer("Dart");
  const int wall = Layers::NameToLayer("Wall");
  Physics::IgnoreLayerCollision(wall, dart, GetParam().ignore);
  // The pair was set as wall and dart and is read as dart and wall, so the setting must not depend
  // on the order.
  EXPECT_EQ(Physics::GetIgnoreLayerCollision(dart, wall), GetParam().ignore);
  Ground(wall);
  GameObject& ball = Ball("Ball", {0.f, 1.f, 0.f}, dart);
  auto& log = Recorder(ball);
  Run(60);
  EXPECT_EQ(log.collision.enter, GetParam().landed ? 1 : 0);
  // Comparing two booleans covers both cases: the ball must be above 0 if it landed and at or
  // below 0 if it passed through.
  EXPECT_EQ(ball.GetTransform().Position().y > 0.f, GetParam().landed);
}

INSTANTIATE_TEST_SUITE_P(Physics, CollisionMatrix,
                         ::testing::Values(MatrixCase{true, false}, MatrixCase{false, true}));

TEST_F(CollisionEvents, MatrixChangeAndLayerChangeApplyToObjectsAlreadyTouching) {
  const int dart = Layers::NameToLayer("Dart");
  const int wall = Layers::NameToLayer("Wall");
  Ground(wall);
  GameObject& ball = Ball("Ball", {0.f, 0.5f, 0.f});
  auto& log = Recorder(ball);
  Physics::IgnoreLayerCollision(dart, wall);
  Run(10);
  ASSERT_EQ(log.collision.enter, 1);  // Default and Wall still collide

  // The ball is already resting when it joins the ignored layer. The existing contact has to be
  // dropped, with an exit, rather than kept until the two part.
  ball.SetLayer(dart);
  Run(30);
  EXPECT_EQ(log.collision.exit, 1);
  EXPECT_LT(ball.GetTransform().Position().y, 0.f);
}

TEST_F(CollisionEvents, HandlerDisablingTheOtherSideDuringDeliveryIsSafe) {
  // The ground switches the ball's collider off on contact; the ball then hears nothing more.
  struct Disabler final : Component {
    // For the ground's handler, the collision's collider is the ball's, so it is switched off
    // while the events of that step are still being delivered.
    void OnCollisionEnter(const Collision& i_C) override { i_C.collider->SetEnabled(false); }
  };
  GameObject& ground = Ground();
  ground.AddComponent<Disabler>();
  GameObject& ball = Ball("Ball", {0.f, 1.f, 0.f});
  auto& log = Recorder(ball);
  Run(60);
  // The counts are compared with each other because either side may be told first. If the ground
  // is, the ball hears nothing, 0 and 0; if the ball is, its enter must be paired with an exit, 1
  // and 1.
  EXPECT_EQ(log.collision.enter, log.collision.exit);
  EXPECT_EQ(log.collision.stay, 0);
  EXPECT_LT(ball.GetTransform().Position().y, -1.f);
}

}  // namespace
}  // namespace Engine::Testing
