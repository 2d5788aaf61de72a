#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Core/MathTypes.h"

namespace Engine {

class Scene;
class World;
class VirtualPointer;
class PlatformServices;

struct ApplicationOptions {
  bool headless = false;          // no window, no audio device, 1/60 s frames as fast as possible
  Vector2Int size{540, 960};      // window or offscreen frame size in pixels
  long frames = -1;               // stop after this many frames (-1: until quit)
  std::string screenshotPath;     // write the last frame as PNG when set
  std::filesystem::path dataDir;  // where the preferences store lives (empty: memory only)
  std::filesystem::path cacheDir;  // rasterised art kept between runs (empty: none)
  bool dev = false;               // development build behaviour
  bool offline = false;           // internet reachability off at start
  // A window run's clock, too, advances 1/60 s a frame, and the window's focus does not pause
  // the game (recording, replay: everything that steers the game is in the input).
  bool fixedStep = false;
  std::string title = "Popfall";
};

// Owns SDL, the world and its systems, and runs the frame loop.
// Systems, in order: InputSystem, PhysicsWorld, PrefsStore, AudioSystem, EventSystem,
// RenderSystem, PlatformServices. Headless runs use a ManualClock advancing 1/60 s per frame
// and never wait on the wall clock; a window run with fixedStep uses the same clock and keeps
// pacing its frames to the display's rate.
class Application {
 public:
  explicit Application(ApplicationOptions i_Options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // False when SDL, the window or the renderer could not be set up (one log line says why);
  // Run then returns 1 at once.
  bool IsReady() const;

  // Loads the scene built by i_BuildScene, then runs frames until quit, the frame limit, or
  // i_AfterFrame returning false. Writes the screenshot of the last frame when asked, sends
  // quit (which commits the prefs) and returns the exit code: 0, or 1 when set-up or the
  // screenshot failed.
  int Run(const std::function<void(Scene&)>& i_BuildScene,
          const std::function<bool(World&)>& i_AfterFrame = {});

  World& GetWorld();
  // The scripted pointer (headless runs, autoplay and tests feed it).
  VirtualPointer& GetVirtualPointer();
  PlatformServices& GetPlatform();
  const ApplicationOptions& Options() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
