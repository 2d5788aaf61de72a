/*
 * Runs the demo scene headless for a fixed number of frames and judges it by its results: ball
 * hits against sounds played, the pixels of the saved screenshot, and a click counter driven by a
 * scripted pointer. Each test builds its own Application and inspects the scene after Run has
 * returned, so the application has to stay alive through the checks. Screen points have y up while
 * image rows run top down, and the pixel helpers bridge the two.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"
#include "engine/Input/VirtualPointer.h"
#include "engine/Platform/Application.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "examples/demo/DemoBall.h"
#include "examples/demo/DemoClickCounter.h"
#include "examples/demo/DemoScene.h"

namespace Demo {
namespace {

using Engine::Application;
using Engine::ApplicationOptions;
using Engine::AudioSystem;
using Engine::Camera;
using Engine::Color;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Scene;
using Engine::SilentBackend;
using Engine::SpriteRenderer;
using Engine::Text;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Engine::VirtualPointer;
using Engine::World;

ApplicationOptions Headless(long i_Frames, std::string i_Screenshot = {}) {
  ApplicationOptions options;
  options.headless = true;
  options.frames = i_Frames;
  options.screenshotPath = std::move(i_Screenshot);
  return options;
}

struct PixelCounts {
  int white = 0;   // caption glyphs
  int orange = 0;  // the button face
};

// The pixel at a screen point (y up from the bottom) of an RGBA image (rows top down).
const Uint8* PixelAt(const SDL_Surface& i_Image, int i_X, int i_Y) {
  // In an image 960 high, y = 0 reads row 959 and y = 959 reads row 0. Rows are stepped by pitch,
  // which may include padding, and pixels by 4 bytes. The point must lie inside the image.
  return static_cast<const Uint8*>(i_Image.pixels) + (i_Image.h - 1 - i_Y) * i_Image.pitch + i_X * 4;
}

bool Shows(const Uint8* i_Pixel, const Color& i_Color) {
  const float channels[3] = {i_Color.r, i_Color.g, i_Color.b};
  // Rounds the float channel to a byte and allows 8 either way: 0.5 becomes 128, so 120 to 136
  // pass. Alpha is not compared.
  for (int i = 0; i < 3; ++i)
    if (std::abs(i_Pixel[i] - static_cast<int>(channels[i] * 255.f + 0.5f)) > 8) return false;
  return true;
}

// Counts pixels of a screen rect in an RGBA image.
PixelCounts CountInRect(const SDL_Surface& i_Image, const Rect& i_Rect) {
  PixelCounts counts;
  // Bounds are truncated and the upper one is excluded: a rect from 10.7 to 20.2 covers 10 to 19.
  for (int y = static_cast<int>(i_Rect.YMin()); y < static_cast<int>(i_Rect.YMax()); ++y) {
    for (int x = static_cast<int>(i_Rect.XMin()); x < static_cast<int>(i_Rect.XMax()); ++x) {
      const Uint8* p = PixelAt(i_Image, x, y);
      // The two ranges cannot overlap, since white needs blue above 225 and orange needs it below
      // 100. Blended glyph edges may count as neither.
      if (p[0] > 225 && p[1] > 225 && p[2] > 225) ++counts.white;
      if (p[0] > 200 && p[1] > 100 && p[1] < 170 && p[2] < 100) ++counts.orange;
    }
  }
  return counts;
}

TEST(DemoScene, BallsHitPegsAndTheFrameShowsTheArtAndTheCaption) {
  const auto file = std::filesystem::temp_directory_path() / "popfall-demo-test.png";
  // A leftover from an earlier run would otherwise let the image checks pass on an old picture.
  std::filesystem::remove(file);
  Application app(Headless(120, file.string()));
  ASSERT_EQ(app.Run(BuildDemoScene), 0);

  Scene& scene = app.GetWorld().GetScene();
  int hits = 0;
  for (DemoBall* ball : scene.FindObjectsOfType<DemoBall>()) {
    hits += ball->Hits();
    EXPECT_GT(ball->GetTransform().Position().y, -10.f);  // fell out, came back in
  }
  EXPECT_GT(hits, 0);
  const SilentBackend* silent = app.GetWorld().GetSystem<AudioSystem>()->Silent();
  ASSERT_NE(silent, nullptr);
  // Compares all sounds played with the hits, so a sound from any other source would break the
  // equality.
  EXPECT_EQ(static_cast<int>(silent->Played().size()), hits);  // one click per hit

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 gives the bytes in R, G, B, A order on any endianness, which the indexing in the pixel
  // helpers relies on. The result is a new surface, so the loaded one can be freed at once.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  const Rect caption = scene.Find("Caption")->GetComponent<RectTransform>()->ScreenRect();
  const PixelCounts counts = CountInRect(*image, caption);
  EXPECT_GT(counts.orange, static_cast<int>(caption.width * caption.height) / 2);
  EXPECT_GT(counts.white, 150);  // the glyphs of "关卡 1"
  // The demo's own art was found: each tile of the sprite row shows in its colour.
  const Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (const Transform* tile : scene.Find("Sprite Row")->GetTransform().Children()) {
    const Vector3 at = camera->WorldToScreenPoint(tile->Position());
    const Color color = tile->GetGameObject().GetComponent<SpriteRenderer>()->color;
    EXPECT_TRUE(Shows(PixelAt(*image, static_cast<int>(at.x), static_cast<int>(at.y)), color))
        << "tile at x = " << tile->Position().x;
  }
  SDL_FreeSurface(image);
  std::filesystem::remove(file);
}

TEST(DemoScene, TheButtonCountsTaps) {
  Application app(Headless(30));
  VirtualPointer& finger = app.GetVirtualPointer();
  int frame = 0;
  ASSERT_EQ(
      app.Run(BuildDemoScene,
              [&](World& world) {
                // The whole gesture script is queued once, on the second callback; the rest of the
                // 30 frames lets it play out.
                if (++frame == 2) {
                  const Vector2 at =
                      world.GetScene().Find("Level Button")->GetComponent<RectTransform>()->ScreenPosition();
                  finger.Tap(at);
                  finger.Wait(2);
                  finger.Tap(at);
                  finger.Tap(Vector2{10.f, 10.f});  // off the button
                }
                return true;
              }),
      0);
  Scene& scene = app.GetWorld().GetScene();
  EXPECT_EQ(scene.FindObjectOfType<DemoClickCounter>()->Clicks(), 2);
  EXPECT_EQ(scene.Find("Clicks")->GetComponent<Text>()->GetText(), "点击 2 次");
}

}  // namespace
}  // namespace Demo
