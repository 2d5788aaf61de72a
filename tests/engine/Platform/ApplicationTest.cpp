/*
 * Runs whole Applications without a window and checks how they end: by frame count, by a callback
 * that returns false, or by a quit event. Run first calls the setup with the scene, then the
 * second callback after each frame, and returns the exit code the tests compare. The remaining
 * tests look at what a run leaves on disk, its preferences and its screenshot.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Platform.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// Counts frames and quit notices. The scene owns it, so tests read it while the Application is
// still alive.
class QuitProbe : public Component {
 public:
  void Update() override { ++updates; }
  void OnApplicationQuit() override { ++quits; }
  int updates = 0;
  int quits = 0;
};

// A count of -1 sets no limit, and the run then ends by callback or quit event.
ApplicationOptions Headless(long i_Frames) {
  ApplicationOptions options;
  options.headless = true;
  options.frames = i_Frames;
  return options;
}

TEST(Application, HeadlessRunsItsFramesOnSimulatedTime) {
  Application app(Headless(90));
  ASSERT_TRUE(app.IsReady());
  QuitProbe* probe = nullptr;
  const int code = app.Run([&](Scene& scene) {
    probe = scene.CreateGameObject("Probe")->AddComponent<QuitProbe>();
    Time::SetTargetFrameRate(1);  // a window would wait; a headless run never does
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(app.GetWorld().GetTime().frameCount, 90);
  // 90 frames make 1.5 s, so each simulated frame is 1/60 s whatever the target frame rate.
  EXPECT_NEAR(app.GetWorld().GetTime().unscaledTime, 1.5, 1e-6);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->updates, 90);
  EXPECT_EQ(probe->quits, 1);
  EXPECT_TRUE(Platform::IsHeadless());
}

TEST(Application, StopsWhenAskedAfterAFrameOrOnQuitEvent) {
  Application early(Headless(-1));
  EXPECT_EQ(early.Run({}, [](World& world) { return world.GetTime().frameCount < 5; }), 0);
  EXPECT_EQ(early.GetWorld().GetTime().frameCount, 5);

  Application quitting(Headless(1000));
  QuitProbe* probe = nullptr;
  const int code =
      quitting.Run([&](Scene& scene) { probe = scene.CreateGameObject("Probe")->AddComponent<QuitProbe>(); },
                   [](World& world) {
                     // Pushed once, after frame 3. The callback keeps returning true and the limit
                     // of 1000 is far off, so only the event can end the run.
                     if (world.GetTime().frameCount == 3) {
                       SDL_Event quit{};
                       quit.type = SDL_QUIT;
                       SDL_PushEvent(&quit);
                     }
                     return true;
                   });
  EXPECT_EQ(code, 0);
  // The event is pumped at the start of frame 4, which still runs.
  EXPECT_EQ(quitting.GetWorld().GetTime().frameCount, 4);
  EXPECT_EQ(probe->quits, 1);
}

TEST(Application, QuitCommitsThePreferences) {
  const Testing::TempDir temp;
  const auto& dir = temp.Path();
  {
    // The inner scope destroys the Application before a new store opens the same directory, so the
    // value must come from what was written there.
    ApplicationOptions options = Headless(1);
    options.dataDir = dir;
    Application app(options);
    ASSERT_EQ(app.Run([](Scene&) { Prefs::SetInt("Coins", 1840); }), 0);
  }
  PrefsStore store(dir);
  EXPECT_EQ(store.GetInt("Coins"), 1840);
}

TEST(Application, HeadlessScreenshotIsAPngOfTheFrameSize) {
  // A run of 0 frames must still produce a picture.
  for (long frames : {3L, 0L}) {
    SCOPED_TRACE(frames);
    const Testing::TempDir temp;
    const auto file = temp.Path() / "shot.png";
    ApplicationOptions options = Headless(frames);
    options.size = {120, 200};
    options.screenshotPath = file.string();
    Application app(options);
    ASSERT_EQ(app.Run([](Scene&) {}), 0);

    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // The buffer holds exactly 8 bytes with no terminator, so the length is given on both sides.
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    SDL_Surface* image = IMG_Load(file.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 120);
    EXPECT_EQ(image->h, 200);
    SDL_FreeSurface(image);
  }
}

TEST(Application, ScreenshotThatCannotBeWrittenFailsTheRun) {
  ApplicationOptions options = Headless(2);
  options.size = {60, 100};
  const Testing::TempDir temp;
  // The parent directories do not exist, so the file cannot be created, and the run must report 1
  // even though its frames went through.
  options.screenshotPath = (temp.Path() / "no-such-dir/x/shot.png").string();
  Application app(options);
  EXPECT_EQ(app.Run([](Scene&) {}), 1);
}

}  // namespace
}  // namespace Engine
