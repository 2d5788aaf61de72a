// Culling through the renderer index: in a tall column of sprites it finds few more than those
// in view, and what it lets through is exactly what testing every enabled renderer would.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraView.h"
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/RendererIndex.h"
#include "engine/Render/SpriteRenderer.h"

namespace Engine::Test {
namespace {

struct CameraSetup {
  const char* name;
  bool orthographic;
  Vector3 eulerDegrees;
};

class RendererIndexTest : public ::testing::TestWithParam<CameraSetup> {
 protected:
  void SetUp() override {
    auto clock = std::make_unique<ManualClock>();
    m_Clock = clock.get();
    m_World = std::make_unique<World>(std::move(clock));
    m_World->AddSystem(
        std::make_unique<RenderSystem>(std::make_unique<NullRenderDevice>(Vector2Int{200, 400})));
    GameObject* go = Scene().CreateGameObject("Main Camera");
    go->SetTag(Camera::k_MainCameraTag);
    go->GetTransform().SetEulerAngles(GetParam().eulerDegrees);
    m_Camera = go->AddComponent<Camera>();
    m_Camera->orthographic = GetParam().orthographic;
  }

  Engine::Scene& Scene() { return m_World->GetScene(); }
  void Frame() {
    m_Clock->Advance(1.0 / 60.0);
    m_World->RunFrame();
  }
  SpriteRenderer& Sprite(const char* i_Name, const Vector3& i_Position, GameObject* i_Parent = nullptr) {
    GameObject* go = Scene().CreateGameObject(i_Name, i_Parent);
    go->GetTransform().SetLocalPosition(i_Position);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->size = Vector2{1.f, 1.f};
    return *sprite;
  }
  // Every enabled renderer of the scene tested against the view, as culling did before the index.
  std::vector<Renderer*> SeenByTestingAll() const {
    const CameraView view(*m_Camera);
    std::vector<Renderer*> seen;
    for (Renderer* renderer : Renderer::Enabled()) {
      Vector3 min{0.f}, max{0.f};
      if (renderer->GetWorldBox(min, max) && view.IsVisible(min, max)) seen.push_back(renderer);
    }
    return seen;
  }
  std::vector<Renderer*> SeenLastFrame() const {
    std::vector<Renderer*> seen;
    for (Renderer* renderer : Renderer::Enabled())
      if (renderer->IsVisible()) seen.push_back(renderer);
    return seen;
  }

  ManualClock* m_Clock = nullptr;
  std::unique_ptr<World> m_World;
  Camera* m_Camera = nullptr;
};

TEST_P(RendererIndexTest, FindsWhatIsNearTheViewAndCullsAsTestingEveryRenderer) {
  constexpr int k_Rows = 400;
  GameObject* column = Scene().CreateGameObject("Column");
  for (int i = 0; i < k_Rows; ++i)
    for (float x : {-2.f, 0.f, 2.f}) Sprite("Balloon", {x, -2.f * static_cast<float>(i), 0.f}, column);
  // A dart falling through the column with sparks that first emit after it has moved, a sprite
  // switched off and on, one that grows while unseen, and a burst that plays far below.
  SpriteRenderer& dart = Sprite("Dart", {0.5f, 0.f, 0.f});
  auto* sparks = Scene().CreateGameObject("Sparks", &dart.GetGameObject())->AddComponent<ParticleSystem>();
  SpriteRenderer& blinking = Sprite("Blinking", {1.f, -30.f, 0.f});
  SpriteRenderer& growing = Sprite("Growing", {6.f, -60.f, 0.f});
  GameObject* burstObject = Scene().CreateGameObject("Burst");
  burstObject->GetTransform().SetPosition({0.f, -500.f, 0.f});
  auto* burst = burstObject->AddComponent<ParticleSystem>();

  Transform& camera = m_Camera->GetTransform();
  for (int frame = 0; frame < 300; ++frame) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    camera.SetPosition({0.f, -2.4f * static_cast<float>(frame), -12.f});
    dart.GetTransform().Translate({0.f, -3.f, 0.f});
    if (frame % 7 == 0) blinking.SetEnabled(!blinking.IsEnabled());
    if (frame == 20) {
      growing.size = Vector2{20.f, 20.f};  // reaches into view from the side
      growing.MarkBoundsChanged();
    }
    if (frame == 3) sparks->Emit(5);
    if (frame == 150) burst->Emit(5);
    if (frame == 200) column->GetTransform().Translate({0.f, 40.f, 0.f});  // the whole board moves up
    Frame();
    const std::vector<Renderer*> expected = SeenByTestingAll();
    EXPECT_EQ(SeenLastFrame(), expected);
    ASSERT_FALSE(expected.empty());
  }
  std::vector<Renderer*> found;
  RendererIndex::Instance().FindNear(CameraView(*m_Camera), found);
  EXPECT_LT(found.size(), Renderer::Enabled().size() / 10) << "culling looks at most of the column";
}

// A body flung far out of the level: its sprite is looked at every frame rather than banded all the
// way down to it, and the camera that follows it still sees it.
TEST_P(RendererIndexTest, ARendererFarOutOfTheLevelIsSeenWithoutBandsToIt) {
  for (int i = 0; i < 20; ++i) Sprite("Balloon", {0.f, -2.f * static_cast<float>(i), 0.f});
  SpriteRenderer& flung = Sprite("Flung", {0.f, 0.f, 0.f});
  Transform& camera = m_Camera->GetTransform();
  for (const float y : {0.f, -2.4e6f, -3e30f, -2.4e6f}) {
    SCOPED_TRACE(::testing::Message() << "at " << y);
    flung.GetTransform().SetPosition({0.f, y, 0.f});
    camera.SetPosition({0.f, y, -12.f});
    Frame();
    EXPECT_EQ(SeenLastFrame(), SeenByTestingAll());
    EXPECT_TRUE(flung.IsVisible()) << "the view follows it";
    EXPECT_EQ(RendererIndex::Instance().BandedCount(), 20u + (y == 0.f ? 1u : 0u));
  }
}

// A backdrop taller than the bands allow is looked at every frame, follows its moves while it
// stays tall, and goes into the bands once it shrinks.
TEST_P(RendererIndexTest, ATallSpriteIsSeenAsItMovesAndIsBandedOnceItShrinks) {
  for (int i = 0; i < 20; ++i) Sprite("Balloon", {0.f, -2.f * static_cast<float>(i), 0.f});
  SpriteRenderer& backdrop = Sprite("Backdrop", {0.f, 0.f, 1.f});
  backdrop.size = Vector2{4.f, 5.f * RendererIndex::k_TallestBanded};
  backdrop.MarkBoundsChanged();
  Transform& camera = m_Camera->GetTransform();
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    camera.SetPosition({0.f, -1.5f * static_cast<float>(frame), -12.f});
    // It jumps well away from the view and back.
    backdrop.GetTransform().SetPosition({0.f, frame % 20 < 10 ? 0.f : 400.f, 1.f});
    if (frame == 45) {
      backdrop.size = Vector2{4.f, 4.f};
      backdrop.MarkBoundsChanged();
    }
    Frame();
    EXPECT_EQ(SeenLastFrame(), SeenByTestingAll());
    EXPECT_EQ(RendererIndex::Instance().BandedCount(), 20u + (frame >= 45 ? 1u : 0u));
  }
}

INSTANTIATE_TEST_SUITE_P(Cameras, RendererIndexTest,
                         ::testing::Values(CameraSetup{"Perspective", false, {0.f, 0.f, 0.f}},
                                           CameraSetup{"Orthographic", true, {0.f, 0.f, 0.f}},
                                           CameraSetup{"TiltedDown", false, {20.f, 0.f, 0.f}}),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

}  // namespace
}  // namespace Engine::Test
