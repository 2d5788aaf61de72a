#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/engine/Render/RenderTestWorld.h"

namespace Engine::Test {
namespace {

class VisibilityCounter : public Component {
 public:
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
  int visible = 0;
  int invisible = 0;
};

class VisibilityTest : public RenderTestWorld {};

TEST_F(VisibilityTest, BecameVisibleOnceOnEnteringAndInvisibleOnLeaving) {
  AddCamera(true);  // sees x in [-2.5, 2.5], y in [-5, 5]
  GameObject* go = GetScene().CreateGameObject("Balloon");
  go->GetTransform().SetPosition({0.f, -20.f, 0.f});
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->size = Vector2{1.f, 1.f};
  auto* counter = go->AddComponent<VisibilityCounter>();

  Frames(3);
  EXPECT_EQ(counter->visible, 0);
  EXPECT_FALSE(sprite->IsVisible());

  go->GetTransform().SetPosition({0.f, -5.3f, 0.f});  // top edge just inside the view
  Frames(3);
  EXPECT_EQ(counter->visible, 1);
  EXPECT_TRUE(sprite->IsVisible());

  go->GetTransform().SetPosition({3.2f, 0.f, 0.f});  // out to the right
  Frames(2);
  EXPECT_EQ(counter->invisible, 1);
  EXPECT_FALSE(sprite->IsVisible());

  go->GetTransform().SetPosition({0.f, 0.f, 0.f});
  Frames(1);
  sprite->SetEnabled(false);  // a renderer switched off leaves the view too
  Frames(2);
  EXPECT_EQ(counter->visible, 2);
  EXPECT_EQ(counter->invisible, 2);
}

TEST_F(VisibilityTest, ADrawOffsetMovesThePictureButNotWhatTheCameraSees) {
  Camera* camera = AddCamera(true);  // sees y in [-5, 5]; drawn from one unit lower, [-6, 4]
  camera->SetDrawOffset({0.f, -1.f});
  auto addSquare = [&](float i_Y) {
    GameObject* go = GetScene().CreateGameObject("Square");
    go->GetTransform().SetPosition({0.f, i_Y, 0.f});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->size = Vector2{1.f, 1.f};
    sprite->color = Color::Green();
    return go->AddComponent<VisibilityCounter>();
  };
  VisibilityCounter* belowTheView = addSquare(-5.8f);  // only the drawn view reaches it
  VisibilityCounter* atTheTop = addSquare(4.7f);       // only the camera's pose sees it

  Frames(2);
  EXPECT_EQ(belowTheView->visible, 0) << "drawn, but not seen by the camera";
  EXPECT_EQ(atTheTop->visible, 1) << "seen, though the picture has moved past it";
  // 40 px a unit, the picture's top at y = 4: the low square fills the last rows.
  EXPECT_TRUE(IsColor(Pixel(100, 395), k_Green));
  EXPECT_TRUE(IsColor(Pixel(100, 2), k_Blue));

  camera->SetDrawOffset({0.f, 0.f});
  Frames(1);
  EXPECT_EQ(belowTheView->visible, 0);
  EXPECT_EQ(atTheTop->invisible, 0);
  EXPECT_TRUE(IsColor(Pixel(100, 395), k_Blue));
  EXPECT_TRUE(IsColor(Pixel(100, 2), k_Green));
}

}  // namespace
}  // namespace Engine::Test

namespace Engine::Test {
namespace {

class CountingPass final : public RenderPass {
 public:
  void Draw(RenderDevice&, Camera*) override { ++draws; }
  int draws = 0;
};

// Headless runs draw into the null device: renderers are still culled and seen, and build no
// geometry, nor run the passes after the world, unless a screenshot is due.
TEST(NullDeviceFrame, SeesRenderersButBuildsGeometryOnlyForAScreenshot) {
  auto clock = std::make_unique<ManualClock>();
  ManualClock* time = clock.get();
  World world(std::move(clock));
  NullRenderDevice device({200, 400});
  RenderSystem& render = world.AddSystem(std::make_unique<RenderSystem>(device));
  GameObject* cam = world.GetScene().CreateGameObject("Camera");
  cam->GetTransform().SetPosition({0.f, 0.f, -10.f});
  cam->AddComponent<Camera>()->orthographic = true;
  // Carried into view by its parent: the cached world pose and the cull must follow.
  GameObject* holder = world.GetScene().CreateGameObject("Holder");
  holder->GetTransform().SetPosition({0.f, -20.f, 0.f});
  GameObject* balloon = world.GetScene().CreateGameObject("Balloon", holder);
  auto* sprite = balloon->AddComponent<SpriteRenderer>();
  sprite->size = Vector2{1.f, 1.f};
  auto* counter = balloon->AddComponent<VisibilityCounter>();
  CountingPass pass;
  render.AddPass(&pass);
  auto frame = [&] {
    time->Advance(1.0 / 60.0);
    world.RunFrame();
  };

  frame();
  EXPECT_EQ(counter->visible, 0);
  holder->GetTransform().SetPosition({0.f, 0.f, 0.f});
  frame();
  EXPECT_EQ(counter->visible, 1);
  EXPECT_EQ(render.DrawnCount(), 1u);
  EXPECT_EQ(device.DrawCalls(), 0u);
  EXPECT_EQ(pass.draws, 0);

  render.RequestScreenshot("unused.png");  // the null device has no pixels to save
  frame();
  EXPECT_EQ(device.DrawCalls(), 1u);
  EXPECT_EQ(pass.draws, 1);
  frame();
  EXPECT_EQ(device.DrawCalls(), 0u);
  EXPECT_EQ(pass.draws, 1);
  render.RemovePass(&pass);
}

}  // namespace
}  // namespace Engine::Test
