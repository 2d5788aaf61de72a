/*
 * Runs the demo scene through a headless Application and inspects the world it leaves behind. One
 * test lets the balls fall for 120 frames, then compares their hits with the sounds the silent
 * backend recorded and looks for the caption's colours in the saved screenshot. The other queues
 * taps on the virtual pointer from the per-frame callback, then reads the click counter and its
 * text. Both read the scene after Run returns, so the Application has to stay alive until the last
 * check.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"
#include "engine/Input/VirtualPointer.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Demo/DemoBall.h"
#include "engine/Platform/Demo/DemoClickCounter.h"
#include "engine/Platform/Demo/DemoScene.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Engine {
namespace {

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

// Counts pixels of a screen rect (y up from the bottom) in an RGBA image (rows top down).
PixelCounts CountInRect(SDL_Surface& i_Image, const Rect& i_Rect) {
  PixelCounts counts;
  const auto* pixels = static_cast<const Uint8*>(i_Image.pixels);
  // The casts drop fractions and the upper ends are excluded: a span from 10.6 to 20.9 covers 10
  // to 19. Nothing is clipped here, so the rect has to lie inside the image.
  for (int y = static_cast<int>(i_Rect.YMin()); y < static_cast<int>(i_Rect.YMax()); ++y) {
    for (int x = static_cast<int>(i_Rect.XMin()); x < static_cast<int>(i_Rect.XMax()); ++x) {
      // Flips y, since row 0 is the top: in a 960-row image y = 0 reads row 959. Rows are stepped
      // by pitch, which may exceed width * 4 when they are padded.
      const Uint8* p = pixels + (i_Image.h - 1 - y) * i_Image.pitch + x * 4;
      if (p[0] > 225 && p[1] > 225 && p[2] > 225) ++counts.white;
      if (p[0] > 200 && p[1] > 100 && p[1] < 170 && p[2] < 100) ++counts.orange;
    }
  }
  return counts;
}

TEST(DemoScene, BallsHitPegsAndTheFrameShowsTheCaption) {
  const auto file = std::filesystem::temp_directory_path() / "popfall-demo-test.png";
  // A screenshot left by an earlier run would let the load below succeed even if this run wrote
  // none.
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
  EXPECT_EQ(static_cast<int>(silent->Played().size()), hits);  // one click per hit

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in R, G, B, A order on any host, which CountInRect relies on when it
  // indexes p[0] to p[2].
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  const Rect caption = scene.Find("Caption")->GetComponent<RectTransform>()->ScreenRect();
  const PixelCounts counts = CountInRect(*image, caption);
  EXPECT_GT(counts.orange, static_cast<int>(caption.width * caption.height) / 2);
  EXPECT_GT(counts.white, 150);  // the glyphs of "关卡 1"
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
                // Queues the taps once, on the second callback. Of the three, the last misses the
                // button, so the count expected is 2.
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
}  // namespace Engine
