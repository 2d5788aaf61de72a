/*
 * Checks the axis and angle conventions of Transform, its conversions between local and world
 * space, the caching of world poses, and the hierarchy operations. The tests use a bare Scene
 * without running frames, so changes must show as soon as they are made. Expected values are
 * worked out by hand and compared within a tolerance, since the results pass through trigonometric
 * and matrix arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/Core/Scene.h"
#include "engine/Core/TransformWatcher.h"

namespace Engine {
namespace {

void ExpectNear(const Vector3& i_Actual, const Vector3& i_Expected, const char* i_What) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(i_Actual[i], i_Expected[i], 1e-4f) << i_What << " [" << i << "]";
}

// A quaternion and its negation describe the same rotation, so the absolute value of the dot
// product is compared with 1 instead of the components.
void ExpectSameRotation(const Quaternion& i_A, const Quaternion& i_B) {
  EXPECT_NEAR(std::abs(glm::dot(i_A, i_B)), 1.f, 1e-5f);
}

TEST(Transform, EulerConventions) {
  struct Case {
    Vector3 euler;
    Vector3 forward;
    Vector3 up;
    Vector3 right;
  };
  // Unrotated, forward is +z, up is +y and right is +x. In the last case forward is untouched by
  // the roll, pitched down to -y and left there by the yaw, while right goes from +x to +y, then
  // +z, then back to +x.
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},  // pitch down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  // roll left
      {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
      // z first, then x, then y: roll 90, pitch 90, yaw 90.
      {{90, 90, 90}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
  };
  Scene scene;
  Transform& t = scene.CreateGameObject("T")->GetTransform();
  for (const Case& c : cases) {
    t.SetEulerAngles(c.euler);
    ExpectNear(t.Forward(), c.forward, "forward");
    ExpectNear(t.Up(), c.up, "up");
    ExpectNear(t.Right(), c.right, "right");
  }
}

TEST(Transform, EulerRoundTrips) {
  // The pitches stay clear of straight up and down, where the angles are no longer unique. They
  // also lie in the range the conversion returns, so 350 comes back as 350 and not as -10.
  const Vector3 angles[] = {{10, 20, 30}, {350, 45, 5}, {80, 200, 300}, {0, 0, 0}, {0, 270, 0}};
  for (const Vector3& a : angles) {
    const Quaternion q = Transform::EulerToQuaternion(a);
    ExpectNear(Transform::QuaternionToEuler(q), a, "angles");
  }
  // Gimbal lock: the angles differ but the rotation survives.
  const Quaternion locked = Transform::EulerToQuaternion({90, 30, 40});
  ExpectSameRotation(Transform::EulerToQuaternion(Transform::QuaternionToEuler(locked)), locked);
  ExpectNear(Transform::QuaternionToEuler(Transform::EulerToQuaternion({-90, 0, 0})), {270, 0, 0}, "wrapped");
}

TEST(Transform, WorldAndLocalRoundTrip) {
  Scene scene;
  Transform& parent = scene.CreateGameObject("Parent")->GetTransform();
  Transform& child = scene.CreateGameObject("Child", &parent.GetGameObject())->GetTransform();
  parent.SetPosition({1, 2, 3});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});

  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved by
  // (1, 2, 3), giving (3, 2, 3).
  ExpectNear(child.Position(), {3, 2, 3}, "child world position");
  child.SetPosition({0, 0, 0});
  ExpectNear(child.Position(), {0, 0, 0}, "set world position");
  // Setting a world position has to store the matching local one, so sending that through the
  // parent must lead back to the same point.
  ExpectNear(parent.TransformPoint(child.LocalPosition()), {0, 0, 0}, "through the parent");
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({4, 5, 6})), {4, 5, 6}, "inverse");

  const Quaternion world = Transform::EulerToQuaternion({10, 20, 30});
  child.SetRotation(world);
  ExpectSameRotation(child.Rotation(), world);
  ExpectSameRotation(parent.Rotation() * child.LocalRotation(), world);
  ExpectNear(child.LossyScale(), {2, 2, 2}, "lossy scale");

  // The parent's yaw and scale of 2 must not affect the step: the child moves exactly one unit
  // along world x.
  child.Translate({1, 0, 0});
  ExpectNear(child.Position(), {1, 0, 0}, "translate is in world space");
}

// The world pose is cached: every change above a transform, of any kind, must reach it, even
// when it was read (and cached) just before.
struct CountingWatcher final : TransformWatcher {
  int told = 0;
  void OnWorldPoseStale() override { ++told; }
};

// Each change below also tells a watcher of the leaf exactly once, its pose being read between.
TEST(Transform, CachedWorldPoseFollowsEveryChangeAbove) {
  Scene scene;
  Transform& root = scene.CreateGameObject("Root")->GetTransform();
  Transform& middle = scene.CreateGameObject("Middle", &root.GetGameObject())->GetTransform();
  Transform& leaf = scene.CreateGameObject("Leaf", &middle.GetGameObject())->GetTransform();
  Transform& other = scene.CreateGameObject("Other")->GetTransform();
  leaf.SetLocalPosition({1, 0, 0});
  ExpectNear(leaf.Position(), {1, 0, 0}, "at first");
  CountingWatcher watcher;
  watcher.Watch(leaf);
  // If the second registration counted, the first change would be told twice and the exact count
  // below would fail.
  watcher.Watch(leaf);  // ignored

  struct Change {
    const char* what;
    std::function<void()> apply;
    Vector3 expected;
  };
  // The steps build on each other, so their order matters. Turning the middle takes the leaf's
  // offset from (1, 0, 0) to (0, 1, 0), giving (0, 6, 0) above the root at y 5, and doubling the
  // root's scale makes it (0, 7, 0). The last step keeps the middle's local values, position (0,
  // 5, 0) and scale 2, and drops the new parent's shift of -5, so the leaf returns to (2, 5, 0).
  const Change changes[] = {
      {"root moved", [&] { root.SetLocalPosition({0, 5, 0}); }, {1, 5, 0}},
      {"middle turned", [&] { middle.SetLocalEulerAngles({0, 0, 90}); }, {0, 6, 0}},
      {"root scaled", [&] { root.SetLocalScale({2, 2, 2}); }, {0, 7, 0}},
      {"middle rotated in world", [&] { middle.SetRotation(glm::identity<Quaternion>()); }, {2, 5, 0}},
      {"reparented, pose kept", [&] { middle.SetParent(&other); }, {2, 5, 0}},
      {"new parent moved", [&] { other.Translate({0, -5, 0}); }, {2, 0, 0}},
      {"reparented to the root of the scene", [&] { middle.SetParent(nullptr, false); }, {2, 5, 0}},
  };
  int changed = 0;
  for (const Change& change : changes) {
    change.apply();
    // Checked before the pose is read, so the watcher must be told by the change itself and not by
    // a later read.
    EXPECT_EQ(watcher.told, ++changed) << change.what;
    // These reads also refresh the cached pose, which readies it to go stale, and be reported,
    // again in the next round. Position, matrix and inverse are checked separately so that none of
    // them can lag behind.
    ExpectNear(leaf.Position(), change.expected, change.what);
    ExpectNear(Vector3(leaf.LocalToWorldMatrix()[3]), change.expected, change.what);
    ExpectNear(leaf.InverseTransformPoint(change.expected), {0, 0, 0}, change.what);
  }
  watcher.Unwatch(leaf);
  middle.SetLocalPosition({0, 1, 0});
  EXPECT_EQ(watcher.told, changed) << "after Unwatch";
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAsked) {
  Scene scene;
  Transform& a = scene.CreateGameObject("A")->GetTransform();
  Transform& b = scene.CreateGameObject("B")->GetTransform();
  Transform& item = scene.CreateGameObject("Item")->GetTransform();
  a.SetPosition({5, 0, 0});
  a.SetEulerAngles({0, 0, 45});
  // An uneven scale under a rotation makes this the hard case for keeping a pose. Position and
  // rotation are compared, but scale is not.
  a.SetLocalScale({2, 1, 1});
  item.SetPosition({1, 1, 1});
  item.SetEulerAngles({0, 30, 0});

  item.SetParent(&a);
  ExpectNear(item.Position(), {1, 1, 1}, "kept position");
  ExpectSameRotation(item.Rotation(), Transform::EulerToQuaternion({0, 30, 0}));
  EXPECT_EQ(scene.RootObjects().size(), 2u);

  item.SetParent(&b, false);
  // b was never moved, turned or scaled, so under it local and world positions coincide.
  ExpectNear(item.Position(), item.LocalPosition(), "local values kept");
  item.SetParent(nullptr);
  // Leaving a parent appends the object to the end of the scene's roots.
  EXPECT_EQ(scene.RootObjects().back(), &item.GetGameObject());

  b.SetParent(&a);
  a.SetParent(&b);  // would make a cycle: refused
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST(Transform, SiblingOrder) {
  Scene scene;
  GameObject* parent = scene.CreateGameObject("Parent");
  Transform& first = scene.CreateGameObject("First", parent)->GetTransform();
  Transform& second = scene.CreateGameObject("Second", parent)->GetTransform();
  Transform& third = scene.CreateGameObject("Third", parent)->GetTransform();
  // The order becomes third, first, second.
  third.SetAsFirstSibling();
  EXPECT_EQ(parent->GetTransform().GetChild(0), &third);
  EXPECT_EQ(first.GetSiblingIndex(), 1);
  // An index past the end is clamped to the last place, giving third, second, first.
  first.SetSiblingIndex(99);
  EXPECT_EQ(parent->GetTransform().GetChild(2), &first);
  EXPECT_EQ(second.GetSiblingIndex(), 1);
  EXPECT_TRUE(first.IsChildOf(parent->GetTransform()));
  EXPECT_EQ(&first.Root(), &parent->GetTransform());

  GameObject* other = scene.CreateGameObject("Other");
  // Roots are ordered in the same way as children, so moving Other to the front pushes Parent to
  // index 1.
  other->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(scene.RootObjects().front(), other);
  EXPECT_EQ(parent->GetTransform().GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace Engine
