/*
 * Checks what rays, sphere casts and overlap tests find in a scene, and how layers, triggers and
 * changes to objects affect the answer. Most tests share a row of three static boxes along x and
 * ask for the nearest name through HitAlongX, so an expected value can be read off the box
 * positions. Enabling and activating are queried straight away, while moves, scales and layer
 * changes are followed by a Run before the query. The last tests cover resized shapes, compound
 * bodies, capsules and the layer name table.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Physics/Layers.h"
#include "engine/Physics/Physics.h"
#include "tests/engine/Physics/PhysicsTestWorld.h"

namespace Engine::Testing {
namespace {

// Unit boxes along +x: a balloon at x = 2, a wall at x = 4, a trigger at x = 6.
class Queries : public PhysicsTestWorld {
 protected:
  // The base fixture is already built here, so Make can be used in the initialisers. The boxes get
  // no Rigidbody and span 1.5 to 2.5, 3.5 to 4.5 and 5.5 to 6.5 on x. The zone keeps layer 0,
  // which is "Default".
  Queries()
      : m_Balloon(Make("Balloon", {2.f, 0.f, 0.f}, Layers::NameToLayer("Balloon"))),
        m_Wall(Make("Wall", {4.f, 0.f, 0.f}, Layers::NameToLayer("Wall"))),
        m_Zone(Make("Zone", {6.f, 0.f, 0.f})) {
    Box(m_Balloon, Vector3(1.f));
    Box(m_Wall, Vector3(1.f));
    Box(m_Zone, Vector3(1.f)).SetIsTrigger(true);
  }

  // Name of the nearest object hit along +x from i_Origin, or "" for none.
  std::string HitAlongX(std::uint32_t i_Mask, bool i_Triggers = true,
                        const Vector3& i_Origin = {0.f, 0.f, 0.f}, float i_MaxDistance = 100.f) {
    // The hit is read only after Raycast returned true; a miss leaves through the "" return.
    RaycastHit hit;
    if (!Physics::Raycast(i_Origin, {1.f, 0.f, 0.f}, i_MaxDistance, i_Mask, hit, i_Triggers)) return "";
    return hit.collider->GetGameObject().GetName();
  }

  GameObject& m_Balloon;
  GameObject& m_Wall;
  GameObject& m_Zone;
};

TEST_F(Queries, RaycastReportsNearestHitInTheMask) {
  RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come out in world units. The
  // balloon's near face is at 2 - 0.5 = 1.5, and its normal points back at the ray.
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, 100.f, LayerMask::k_Everything, hit));
  EXPECT_EQ(hit.collider, m_Balloon.GetComponent<Collider>());
  // A collider without a Rigidbody reports a null body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);

  struct Case {
    std::uint32_t mask;
    bool triggers;
    float maxDistance;
    const char* expected;
  };
  // The first two rows show that the mask picks the target and that the nearer box wins when both
  // layers are in. The zone is a trigger, so the "Default" mask finds it only with triggers on. No
  // box is on "Bomb", and a reach of 1 ends short of the first face at 1.5.
  const Case cases[] = {
      {LayerMask::GetMask({"Wall"}), true, 100.f, "Wall"},
      {LayerMask::GetMask({"Wall", "Balloon"}), true, 100.f, "Balloon"},
      {LayerMask::GetMask({"Default"}), true, 100.f, "Zone"},
      {LayerMask::GetMask({"Default"}), false, 100.f, ""},
      {LayerMask::GetMask({"Bomb"}), true, 100.f, ""},
      {LayerMask::k_Everything, true, 1.f, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitAlongX(c.mask, c.triggers, {0.f, 0.f, 0.f}, c.maxDistance), c.expected)
        << "mask " << c.mask << " triggers " << c.triggers << " distance " << c.maxDistance;
}

TEST_F(Queries, RayStartingInsideAColliderSkipsIt) {
  // Both origins lie within the balloon, at its centre and near its edge (2.4 is under 2.5). The
  // ray must pass out of it unreported and go on to the wall.
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything, true, {2.f, 0.f, 0.f}), "Wall");
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything, true, {2.4f, 0.3f, 0.f}), "Wall");
}

TEST_F(Queries, RaycastAllIsOrderedByDistance) {
  const auto hits = Physics::RaycastAll({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 100.f, LayerMask::k_Everything);
  // The trigger counts as a hit here too. The near faces are at 1.5, 3.5 and 5.5, which gives the
  // order.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
  EXPECT_EQ(hits[1].collider->GetGameObject().GetName(), "Wall");
  EXPECT_NEAR(hits[2].distance, 5.5f, 1e-3f);
  EXPECT_EQ(Physics::RaycastAll({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 100.f, LayerMask::GetMask({"Wall"})).size(),
            1u);
}

TEST_F(Queries, DefaultRaycastMaskLeavesOutIgnoreRaycast) {
  // The layer change is followed by a step before it is queried.
  m_Balloon.SetLayer(Layers::k_IgnoreRaycast);
  Run(1);
  RaycastHit hit;
  // This overload is given no mask, so the default one applies and the balloon is passed over. The
  // query below names k_Everything and still finds it.
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, hit));
  EXPECT_EQ(hit.collider->GetGameObject().GetName(), "Wall");
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything), "Balloon");
}

TEST_F(Queries, OverlapSphereHonoursMaskAndTriggers) {
  // Turning colliders into names lets a whole result be compared at once. The order counts as
  // well: Balloon must come before Wall.
  auto names = [](const std::vector<Collider*>& i_Colliders) {
    std::vector<std::string> out;
    for (Collider* c : i_Colliders) out.push_back(c->GetGameObject().GetName());
    return out;
  };
  using Names = std::vector<std::string>;
  struct Case {
    Vector3 centre;
    float radius;
    std::uint32_t mask;
    bool triggers;
    Names expected;
  };
  // From x = 3 the balloon's face (2.5) and the wall's face (3.5) are both 0.5 away, so radius 0.6
  // reaches the two and radius 0.4 reaches neither.
  const std::vector<Case> cases = {
      {{3.f, 0.f, 0.f}, 0.6f, LayerMask::k_Everything, true, {"Balloon", "Wall"}},
      {{3.f, 0.f, 0.f}, 0.6f, LayerMask::GetMask({"Wall"}), true, {"Wall"}},
      {{3.f, 0.f, 0.f}, 0.4f, LayerMask::k_Everything, true, {}},
      {{6.f, 0.f, 0.f}, 0.1f, LayerMask::k_Everything, true, {"Zone"}},  // fully inside
      {{6.f, 0.f, 0.f}, 0.1f, LayerMask::k_Everything, false, {}},
  };
  // The buffer form replaces what the buffer held from the case before.
  std::vector<Collider*> buffer{m_Zone.GetComponent<Collider>()};
  for (const Case& c : cases) {
    EXPECT_EQ(names(Physics::OverlapSphere(c.centre, c.radius, c.mask, c.triggers)), c.expected);
    // This form returns the number found and fills the caller's vector, which is shared by all
    // cases. An empty case must therefore leave it empty.
    EXPECT_EQ(Physics::OverlapSphere(c.centre, c.radius, buffer, c.mask, c.triggers), c.expected.size());
    EXPECT_EQ(names(buffer), c.expected);
  }
}

TEST_F(Queries, DisabledCollidersAndInactiveObjectsAreNotFound) {
  // No step runs in this test: switching a collider or an object off or on has to show in the very
  // next query.
  m_Balloon.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything), "Wall");
  m_Wall.SetActive(false);
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything), "Zone");
  // At this point both boxes within reach of the sphere are off, one by its collider and one by
  // its object.
  EXPECT_TRUE(Physics::OverlapSphere({3.f, 0.f, 0.f}, 0.6f).empty());
  m_Wall.SetActive(true);
  m_Balloon.GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything), "Balloon");
}

TEST_F(Queries, MovedAndScaledStaticsAreSeenAfterTheNextStep) {
  m_Balloon.GetTransform().SetPosition({2.f, 5.f, 0.f});
  Run(1);
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything), "Wall");
  // With the balloon lifted out of the way, the wall grows to width 3 about x = 4 and spans 2.5 to
  // 5.5, so the ray meets it at 2.5 instead of 3.5.
  m_Wall.GetTransform().SetLocalScale({3.f, 1.f, 1.f});
  Run(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  const Bounds bounds = m_Wall.GetComponent<Collider>()->GetBounds();
  EXPECT_NEAR(bounds.Size().x, 3.f, 1e-3f);
  EXPECT_NEAR(bounds.center.x, 4.f, 1e-3f);
}

// A static collider hears of moves through its Transform: its parent's, and several in a row.
TEST_F(Queries, StaticsFollowTheirParentsAndLayersAfterStepsAtRest) {
  GameObject& holder = Make("Holder", {0.f, 0.f, 0.f});
  m_Balloon.GetTransform().SetParent(&holder.GetTransform(), true);
  Run(3);
  // Only the parent is moved. The balloon's own Transform is not set, yet its collider must leave
  // y = 0 and be found at y = 5.
  holder.GetTransform().SetPosition({0.f, 5.f, 0.f});
  Run(1);
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything), "Wall");
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything, true, {0.f, 5.f, 0.f}), "Balloon");
  holder.GetTransform().SetPosition({0.f, 0.f, 0.f});
  Run(3);
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything), "Balloon");

  // Nothing moves here; the new layer alone must change which masks find the balloon.
  m_Balloon.SetLayer(Layers::NameToLayer("Wall"));
  Run(1);
  EXPECT_EQ(HitAlongX(LayerMask::GetMask({"Balloon"})), "");
  EXPECT_EQ(HitAlongX(LayerMask::GetMask({"Wall"})), "Balloon");
}

// Shapes are resized in place when their object's scale changes: each must match a shape built
// fresh at that scale, and rays must meet it at its new size, on a body and on its own.
TEST_F(Queries, ResizedShapesMatchFreshlyBuiltOnes) {
  using Build = std::function<Collider&(GameObject&)>;
  // Builders rather than finished colliders, because each shape is made twice: once on the object
  // that gets resized and again on every fresh one.
  const std::vector<std::pair<std::string, Build>> shapes = {
      {"sphere", [&](GameObject& i_O) -> Collider& { return Sphere(i_O, 0.4f); }},
      {"box",
       [&](GameObject& i_O) -> Collider& {
         return Box(i_O, {0.6f, 0.2f, 1.f});
       }},
      {"capsule",
       [&](GameObject& i_O) -> Collider& {
         auto* capsule = i_O.AddComponent<CapsuleCollider>();
         capsule->SetRadius(0.2f);
         capsule->SetHeight(1.f);
         return *capsule;
       }},
  };
  // Even, uneven and very flat scales, then back to 1. The last one fails if resizing builds on
  // the previous size instead of the original.
  const std::vector<Vector3> scales = {
      {1.3f, 1.3f, 1.3f}, {0.35f, 0.7f, 1.f}, {2.f, 0.05f, 1.f}, {1.f, 1.f, 1.f}};
  // Resized and fresh objects stand at the same point. The ray below uses mask 1u, which is layer
  // 0 alone, so the fresh object on layer 9 cannot be the one it hits.
  const int freshLayer = 9;
  const Vector3 at{0.f, -10.f, 0.f};
  for (const auto& [name, build] : shapes) {
    for (const bool onBody : {true, false}) {
      SCOPED_TRACE(name + (onBody ? " on a body" : " static"));
      GameObject& resized = Make("Resized", at);
      if (onBody) Body(resized).SetKinematic(true);
      Collider& collider = build(resized);
      Run(1);
      for (const Vector3& scale : scales) {
        resized.GetTransform().SetLocalScale(scale);
        GameObject& fresh = Make("Fresh", at, freshLayer);
        // Scaled before the collider is added, so the shape is built at this size and not resized
        // to it.
        fresh.GetTransform().SetLocalScale(scale);
        if (onBody) Body(fresh).SetKinematic(true);
        const Bounds expected = build(fresh).GetBounds();
        Run(1);
        // Compared exactly, not within a tolerance: a resized shape must give the very same bounds
        // as a new one.
        EXPECT_EQ(collider.GetBounds().Min(), expected.Min());
        EXPECT_EQ(collider.GetBounds().Max(), expected.Max());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0.f, -5.f, 0.f}, {0.f, -1.f, 0.f}, 100.f, 1u, hit));
        EXPECT_EQ(hit.collider, &collider);
        EXPECT_NEAR(hit.point.y, expected.Max().y, 1e-3f);
        fresh.SetActive(false);
      }
      // The next round puts another object at this place on the same layer, and its ray must not
      // meet this one.
      resized.SetActive(false);
    }
  }
}

TEST_F(Queries, SphereCastFindsWhatTheThinRayMisses) {
  // The boxes end at y = 0.5, so a ray at 0.8 passes 0.3 above them.
  EXPECT_EQ(HitAlongX(LayerMask::k_Everything, true, {0.f, 0.8f, 0.f}), "");
  RaycastHit hit;
  // The sphere meets the balloon's upper edge, 0.3 below its centre line. Its centre is then
  // sqrt(0.5^2 - 0.3^2) = 0.4 short of the face at 1.5, hence a distance of 1.1.
  ASSERT_TRUE(Physics::SphereCast({0.f, 0.8f, 0.f}, 0.5f, {1.f, 0.f, 0.f}, hit, 100.f));
  EXPECT_EQ(hit.collider->GetGameObject().GetName(), "Balloon");
  EXPECT_NEAR(hit.distance, 1.1f, 0.05f);  // Bullet's sweep converges to a few cm
}

TEST_F(Queries, RayNamesTheChildColliderOfACompoundBody) {
  GameObject& root = Make("Root", {0.f, 5.f, 0.f});
  Rigidbody& body = Body(root);
  body.SetKinematic(true);
  GameObject& left = Make("Left", {-1.f, 0.f, 0.f}, 0, &root);
  GameObject& right = Make("Right", {1.f, 0.f, 0.f}, 0, &root);
  Sphere(left, 0.4f);
  Sphere(right, 0.4f);
  // One body, two child colliders: the hit must name the child's collider but the root's
  // Rigidbody. The top of each sphere is at 5 + 0.4 = 5.4.
  for (GameObject* side : {&left, &right}) {
    RaycastHit hit;
    const float x = side->GetTransform().Position().x;
    ASSERT_TRUE(Physics::Raycast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit));
    EXPECT_EQ(hit.collider, side->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_NEAR(hit.point.y, 5.4f, 1e-3f);
  }
}

TEST_F(PhysicsTestWorld, CapsuleHeightIncludesItsCapsAndFollowsItsAxis) {
  GameObject& rod = Make("Rod", {0.f, 0.f, 0.f});
  auto* capsule = rod.AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.25f);
  capsule->SetHeight(2.f);
  // Direction 0 lays the rod along x. With the caps included in the height it reaches from -1 to
  // 1, so x = 0.9 hits a cap and 1.1 misses. Were the caps added on top, it would reach 1.25 and
  // the last case would hit.
  capsule->SetDirection(0);
  struct Case {
    float x;
    bool hit;
    float y;
  };
  for (const Case& c : {Case{0.f, true, 0.25f}, Case{0.9f, true, 0.f}, Case{1.1f, false, 0.f}}) {
    RaycastHit hit;
    const bool found = Physics::Raycast({c.x, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit);
    EXPECT_EQ(found, c.hit) << "x " << c.x;
    // A y of 0 in a case means the height is not checked, as at x = 0.9, where the ray lands on
    // the curve of the cap.
    if (found && c.y > 0.f) {
      EXPECT_NEAR(hit.point.y, c.y, 5e-3f);  // Bullet casts rays on round shapes iteratively
    }
  }
  EXPECT_NEAR(capsule->GetBounds().Size().x, 2.f, 1e-3f);
  EXPECT_NEAR(capsule->GetBounds().Size().y, 0.5f, 1e-3f);
}

TEST(Layers, NamesAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("IgnoreRaycast"), 2);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  const int dart = LayerMask::NameToLayer("Dart");
  ASSERT_GE(dart, 0);
  EXPECT_EQ(Layers::LayerToName(dart), "Dart");
  // An unknown name has layer -1, which must not be used as a shift. GetMask has to skip it and
  // leave just the two known bits.
  const LayerMask mask = LayerMask::GetMask({"Dart", "Wall", "Nope"});
  EXPECT_EQ(mask.value, (1u << dart) | (1u << Layers::NameToLayer("Wall")));
  EXPECT_TRUE(mask.Contains(dart));
  EXPECT_FALSE(mask.Contains(0));
}

}  // namespace
}  // namespace Engine::Testing
