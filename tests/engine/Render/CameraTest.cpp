/*
 * Checks the camera's conversions between world, screen, viewport and device points, its rays, the
 * choice of main camera and the visibility of boxes. Conversions are tested both by going out and
 * back and against pixels worked out by hand for a 200 by 400 screen. A screen point's z holds its
 * distance along the view, and that depth is what lets ScreenToWorldPoint return to a single world
 * point.
 */
#include <glm/gtc/epsilon.hpp>

#include "tests/engine/Render/RenderTestWorld.h"

namespace Engine::Test {
namespace {

class CameraTest : public RenderTestWorld {};

::testing::AssertionResult Near(const Vector3& i_A, const Vector3& i_B, float i_Eps = 1e-3f) {
  // The tolerance applies to each component separately, not to the length of the difference.
  if (glm::all(glm::epsilonEqual(i_A, i_B, i_Eps))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << i_A.x << "," << i_A.y << "," << i_A.z << ") vs (" << i_B.x
                                       << "," << i_B.y << "," << i_B.z << ")";
}

struct ProjectionCase {
  bool orthographic;
  Vector3 eulerDegrees;
  Vector3 world;
};

TEST_F(CameraTest, WorldScreenRoundTripsForBothProjections) {
  Camera* camera = AddCamera();
  camera->GetTransform().SetPosition({1.f, 2.f, -8.f});
  const ProjectionCase cases[] = {
      {true, {0.f, 0.f, 0.f}, {0.5f, -1.f, 3.f}},
      {true, {10.f, 30.f, 5.f}, {-2.f, 4.f, 7.f}},
      {false, {0.f, 0.f, 0.f}, {0.5f, -1.f, 3.f}},
      {false, {-15.f, 20.f, 45.f}, {3.f, 1.f, 12.f}},
  };
  for (const ProjectionCase& c : cases) {
    camera->orthographic = c.orthographic;
    camera->GetTransform().SetEulerAngles(c.eulerDegrees);
    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), c.world)) << c.orthographic;
    const Vector3 viewport = camera->WorldToViewportPoint(c.world);
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), c.world)) << c.orthographic;
    // Viewport x and y are fractions of the screen, so scaling them by its size has to give the
    // screen point. z is the same distance in both and is not scaled.
    EXPECT_TRUE(Near(Vector3{viewport.x * k_Size.x, viewport.y * k_Size.y, viewport.z}, screen));
  }
}

TEST_F(CameraTest, ScreenSpaceIsPixelsFromBottomLeftWithViewDistance) {
  Camera* camera = AddCamera(false);
  camera->fieldOfView = 90.f;  // half height at distance d is d
  // Aspect 0.5: half width at distance 10 is 5.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0.f, 0.f, 0.f}), {100.f, 200.f, 10.f}));
  // The camera stands at z -10, so this point is 10 away, where the view reaches 5 sideways and 10
  // up or down: it falls on the bottom left corner.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({-5.f, -10.f, 0.f}), {0.f, 0.f, 10.f}));
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({5.f, 10.f, 0.f}), {200.f, 400.f, 10.f}));
  // Device points count y down from the top, so the top edge is 400 on the screen but 0 here.
  EXPECT_TRUE(Near(camera->WorldToDevicePoint({5.f, 10.f, 0.f}), {200.f, 0.f, 10.f}));

  camera->orthographic = true;
  camera->orthographicSize = 4.f;
  // Half the height is now 4 and half the width 4 * 0.5 = 2 at every depth, so this is the top
  // right corner. z is 30 + 10 = 40.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({2.f, 4.f, 30.f}), {200.f, 400.f, 40.f}));
  // The view is 8 units high over 400 pixels, 0.02 units each. The distance of 99 has no effect in
  // an orthographic view.
  EXPECT_FLOAT_EQ(camera->WorldUnitsPerPixel(99.f), 8.f / 400.f);
}

TEST_F(CameraTest, RayThroughScreenCentreRunsAlongForward) {
  Camera* camera = AddCamera(false);
  for (const Vector3& euler : {Vector3{0.f}, Vector3{30.f, -50.f, 10.f}}) {
    for (bool ortho : {false, true}) {
      camera->orthographic = ortho;
      camera->GetTransform().SetEulerAngles(euler);
      const Ray ray = camera->ScreenPointToRay({100.f, 200.f});
      const Vector3 forward = camera->GetTransform().Forward();
      EXPECT_TRUE(Near(ray.direction, forward));
      // Rays start on the near plane, not at the camera's position.
      EXPECT_TRUE(Near(ray.origin, camera->GetTransform().Position() + forward * camera->nearClipPlane));
    }
  }
  // Off centre, a perspective ray passes through the world point under that pixel.
  camera->orthographic = false;
  const Vector3 target{1.5f, -2.f, 20.f};
  const Vector3 screen = camera->WorldToScreenPoint(target);
  const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
  // Measured from the ray's own origin, because GetPoint takes a distance along the ray and the
  // ray does not begin at the camera.
  const Vector3 toTarget = target - ray.origin;
  EXPECT_TRUE(Near(ray.GetPoint(glm::length(toTarget)), target, 1e-2f));
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* untagged = GetScene().CreateGameObject("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), untagged);
  Camera* tagged = AddCamera();
  EXPECT_EQ(Camera::Main(), tagged);
  // A disabled component and an inactive object each take a camera out of the choice, so Main
  // falls back to the untagged one and then to null.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), untagged);
  untagged->GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, VisibilityOfBoxesAgainstTheView) {
  Camera* camera = AddCamera(false);
  // With the camera at z -10 this puts the far plane at z 90: the box from 85 to 120 crosses it,
  // and the one from 115 to 130 lies wholly beyond.
  camera->farClipPlane = 100.f;
  struct Case {
    Vector3 min, max;
    bool visible;
  };
  // The last box surrounds the view with its corners outside it, so a test of corners alone would
  // wrongly call it hidden.
  const Case cases[] = {
      {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},    // in front
      {{-0.5f, -0.5f, -20.f}, {0.5f, 0.5f, -15.f}, false},  // behind the camera
      {{40.f, -0.5f, -0.5f}, {41.f, 0.5f, 0.5f}, false},    // far right
      {{-0.5f, 11.f, 0.f}, {0.5f, 12.f, 0.f}, false},       // above
      {{-0.5f, -0.5f, 85.f}, {0.5f, 0.5f, 120.f}, true},    // straddles the far plane (camera at z -10)
      {{-0.5f, -0.5f, 95.f + 20.f}, {0.5f, 0.5f, 130.f}, false},
      {{-100.f, -100.f, 0.f}, {100.f, 100.f, 1.f}, true},  // larger than the view
  };
  for (const Case& c : cases)
    EXPECT_EQ(camera->IsVisible(c.min, c.max), c.visible) << c.min.x << "," << c.min.z;
}

}  // namespace
}  // namespace Engine::Test
