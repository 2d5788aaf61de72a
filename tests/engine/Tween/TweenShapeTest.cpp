/*
 * Checks the paths that punch, jump, rotate, move and scale tweens take as well as where they end.
 * Tests put a tween on a fresh Transform and sample it between frames, with linear easing where a
 * value partway is compared, so that elapsed time maps straight to progress. A frame without an
 * argument lasts 1/60 s, so 60 of them finish a tween of 1 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Tween/Tweens.h"
#include "tests/support/EngineTestWorld.h"

namespace Engine {
namespace {

using Testing::TestWorld;

// q and -q are the same rotation, hence the absolute value. For unit quaternions the dot product
// is the cosine of half the angle between them, so the limit lets about half a degree through.
bool SameRotation(const Quaternion& i_A, const Quaternion& i_B) {
  return std::abs(glm::dot(i_A, i_B)) > 1.f - 1e-5f;
}

TEST(TweenShape, PunchShakesAroundTheStartAndReturnsToIt) {
  struct Case {
    int vibrato;
    float elasticity;
    bool swingsBack;
  };
  // With vibrato 0 or elasticity 0 the scale goes out and comes back without swinging below its
  // start.
  for (const Case& c : {Case{10, 1.f, true}, Case{0, 1.25f, false}, Case{4, 0.f, false}}) {
    TestWorld w;
    Transform& t = w.scene().CreateGameObject("bomb")->GetTransform();
    t.SetLocalScale(Vector3(2.f));
    Tweens::PunchScale(t, Vector3(1.f, 0.f, 0.f), 1.f, c.vibrato, c.elasticity).SetEase(Ease::Linear);
    float highest = 2.f, lowest = 2.f;
    for (int i = 0; i < 59; ++i) {
      w.Frame();
      highest = std::max(highest, t.LocalScale().x);
      lowest = std::min(lowest, t.LocalScale().x);
      EXPECT_FLOAT_EQ(t.LocalScale().y, 2.f);
    }
    // Start 2 plus punch 1 peaks at 3; the slack covers a peak that falls between frames.
    EXPECT_NEAR(highest, 3.f, 0.02f) << c.vibrato;
    EXPECT_EQ(lowest < 2.f - 0.1f, c.swingsBack) << c.vibrato;
    w.Frame();
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2.f) << c.vibrato;
  }
}

TEST(TweenShape, PunchRotationComesBackToTheStartRotation) {
  TestWorld w;
  Transform& t = w.scene().CreateGameObject("chest")->GetTransform();
  // A start other than identity tells a return to the start from a return to zero.
  t.SetLocalEulerAngles(Vector3(0.f, 30.f, 0.f));
  const Quaternion start = t.LocalRotation();
  Tweens::PunchRotation(t, Vector3(0.f, 0.f, 20.f), 0.5f);
  w.Frames(10);
  EXPECT_FALSE(SameRotation(t.LocalRotation(), start));
  w.Frames(20);
  EXPECT_TRUE(SameRotation(t.LocalRotation(), start));
}

TEST(TweenShape, JumpEndsAtItsEndAndReachesTheJumpHeight) {
  TestWorld w;
  Transform& t = w.scene().CreateGameObject("dart")->GetTransform();
  t.SetPosition(Vector3(1.f, 2.f, 0.f));
  Tweens::Jump(t, Vector3(3.f, 12.f, 0.f), 3.f, 1, 1.f).SetEase(Ease::Linear);
  float aboveLine = 0.f;
  for (int i = 0; i < 59; ++i) {
    w.Frame();
    const Vector3 p = t.Position();
    const float along = (p.x - 1.f) / 2.f;  // x moves linearly from 1 to 3
    // Height is measured from the straight line, which is at y = 7 halfway, so the arc's top is at
    // 10.
    aboveLine = std::max(aboveLine, p.y - (2.f + 10.f * along));
  }
  EXPECT_NEAR(aboveLine, 3.f, 0.01f);
  w.Frame();
  EXPECT_EQ(t.Position(), Vector3(3.f, 12.f, 0.f));
}

TEST(TweenShape, SeveralJumpsTouchTheLineBetweenHops) {
  TestWorld w;
  Transform& t = w.scene().CreateGameObject("dart")->GetTransform();
  Tweens::Jump(t, Vector3(4.f, 0.f, 0.f), 1.f, 2, 1.f).SetEase(Ease::Linear);
  // Each hop takes 0.5 s: the first lands at x = 2, and at 0.75 s the second is at its top.
  w.Frames(2, 0.25);
  EXPECT_NEAR(t.Position().y, 0.f, 1e-5f);
  EXPECT_NEAR(t.Position().x, 2.f, 1e-5f);
  w.Frame(0.25);
  EXPECT_NEAR(t.Position().y, 1.f, 1e-5f);
}

TEST(TweenShape, RotationsTurnTheShortWayOrAddAroundOwnAxes) {
  TestWorld w;
  Transform& fast = w.scene().CreateGameObject("fast")->GetTransform();
  Transform& spin = w.scene().CreateGameObject("spin")->GetTransform();
  // From 350 to 10 the short way is 20 degrees through 0; the long way would be at 180 halfway.
  // The full turn of spin ends where it began, so it shows only in the halfway check.
  fast.SetEulerAngles(Vector3(0.f, 350.f, 0.f));
  Tweens::Rotate(fast, Vector3(0.f, 10.f, 0.f), 1.f).SetEase(Ease::Linear);
  Tweens::LocalRotate(spin, Vector3(0.f, 360.f, 0.f), 1.f, eRotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  w.Frames(2, 0.25);
  EXPECT_TRUE(SameRotation(fast.Rotation(), Transform::EulerToQuaternion(Vector3(0.f, 0.f, 0.f))));
  EXPECT_TRUE(SameRotation(spin.LocalRotation(), Transform::EulerToQuaternion(Vector3(0.f, 180.f, 0.f))));
  w.Frames(2, 0.25);
  EXPECT_TRUE(SameRotation(fast.Rotation(), Transform::EulerToQuaternion(Vector3(0.f, 10.f, 0.f))));
  EXPECT_TRUE(SameRotation(spin.LocalRotation(), glm::identity<Quaternion>()));
}

TEST(TweenShape, TransformHelpersReachTheirEndsInTheirSpace) {
  TestWorld w;
  GameObject* parent = w.scene().CreateGameObject("parent");
  // The offset parent keeps the two spaces apart: world (1, 2, 3) is local (-9, 2, 3).
  parent->GetTransform().SetPosition(Vector3(10.f, 0.f, 0.f));
  Transform& world = w.scene().CreateGameObject("world", parent)->GetTransform();
  Transform& local = w.scene().CreateGameObject("local", parent)->GetTransform();
  Tweens::Move(world, Vector3(1.f, 2.f, 3.f), 0.5f);
  Tweens::MoveLocal(local, Vector3(1.f, 2.f, 3.f), 0.5f);
  Tweens::Scale(local, Vector3(0.5f), 0.5f);
  w.Frames(31);
  EXPECT_NEAR(glm::distance(world.Position(), Vector3(1.f, 2.f, 3.f)), 0.f, 1e-5f);
  EXPECT_EQ(local.LocalPosition(), Vector3(1.f, 2.f, 3.f));
  EXPECT_EQ(local.LocalScale(), Vector3(0.5f));
}

}  // namespace
}  // namespace Engine
