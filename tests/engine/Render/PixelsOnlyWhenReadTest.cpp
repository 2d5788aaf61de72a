// An offscreen device that draws only the frame a screenshot reads must shoot the same picture as
// one that drew every frame before it: a trail built up over the frames, a sprite whose texture
// is loaded in a frame that is not drawn.
#include <algorithm>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TrailRenderer.h"
#include "tests/engine/Render/RenderTestWorld.h"
#include "tests/support/TempDir.h"

namespace Engine::Test {
namespace {

class PixelsOnlyWhenRead : public RenderTestWorld {
 protected:
  // The pixels of frame 30 of a trail moving across the view beside a sprite, shot through a
  // device drawing every frame or only the shot one; o_Before the surface after frame 29.
  std::vector<std::uint8_t> Shot(bool i_OnlyWhenRead, std::vector<std::uint8_t>& o_Before) {
    auto clock = std::make_unique<ManualClock>();
    ManualClock& time = *clock;
    World world(std::move(clock));
    std::unique_ptr<SdlRenderDevice> owned = SdlRenderDevice::CreateOffscreen(k_Size);
    SdlRenderDevice& device = *owned;
    device.SetPixelsOnlyWhenRead(i_OnlyWhenRead);
    auto& render = world.AddSystem(std::make_unique<RenderSystem>(std::move(owned)));
    GameObject* eye = world.GetScene().CreateGameObject("Main Camera");
    eye->SetTag(Camera::k_MainCameraTag);
    eye->GetTransform().SetPosition({0.f, 0.f, -10.f});
    eye->AddComponent<Camera>()->orthographic = true;
    GameObject* dart = world.GetScene().CreateGameObject("Dart");
    dart->GetTransform().SetPosition({-2.f, -3.f, 0.f});
    auto* trail = dart->AddComponent<TrailRenderer>(32u);
    trail->time = 100.f;
    trail->minVertexDistance = 0.1f;
    trail->startWidth = trail->endWidth = 0.5f;
    trail->colorGradient.SetKeys({{Color::Red(), 0.f}, {Color::Green(), 1.f}}, {});
    GameObject* coin = world.GetScene().CreateGameObject("Coin");
    coin->GetTransform().SetPosition({1.f, 2.f, 0.f});
    SpriteRenderer::AddTo(*coin, "art/ui/coin.svg", {2.f, 2.f}, 0);
    for (int frame = 1; frame <= 30; ++frame) {
      if (frame == 30) render.RequestScreenshot((m_Temp.Path() / "shot.png").string());
      dart->GetTransform().Translate({0.15f, 0.2f, 0.f});
      time.Advance(k_Frame);
      world.RunFrame();
      Vector2Int size{0};
      if (frame == 29) {
        EXPECT_TRUE(device.ReadPixels(o_Before, size));
      }
    }
    EXPECT_TRUE(render.LastScreenshotSucceeded());
    std::vector<std::uint8_t> pixels;
    Vector2Int size{0};
    EXPECT_TRUE(device.ReadPixels(pixels, size));
    return pixels;
  }

  Testing::TempDir m_Temp;
};

TEST_F(PixelsOnlyWhenRead, TheShotFrameMatchesDrawingEveryFrameAndTheOthersDrawNothing) {
  std::vector<std::uint8_t> everyBefore, onlyBefore;
  const std::vector<std::uint8_t> every = Shot(false, everyBefore);
  const std::vector<std::uint8_t> only = Shot(true, onlyBefore);
  ASSERT_EQ(every.size(), only.size());
  EXPECT_TRUE(every == only) << "the shot differs from drawing every frame";
  // The frames before the shot drew no pixels at all, and the shot is not an empty picture.
  EXPECT_TRUE(std::all_of(onlyBefore.begin(), onlyBefore.end(), [](std::uint8_t i_Byte) { return i_Byte == 0; }));
  EXPECT_FALSE(std::all_of(everyBefore.begin(), everyBefore.end(), [](std::uint8_t i_Byte) { return i_Byte == 0; }));
  EXPECT_NE(every, everyBefore);
}

}  // namespace
}  // namespace Engine::Test
