#include "app/GameLauncher.h"

#include <iostream>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"
#include "engine/Platform/Application.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Assembly/GameSceneBuilder.h"
#include "game/Autoplay/AutoplayTemplate.h"
#include "game/Autoplay/ProgressReporter.h"
#include "game/Screens/ScreenOpener.h"

namespace Popfall {

namespace {

Engine::ApplicationOptions ToApplicationOptions(const CommandLineOptions& i_Options) {
  Engine::ApplicationOptions app;
  app.headless = i_Options.headless;
  app.size = i_Options.size;
  app.frames = i_Options.frames;
  app.screenshotPath = i_Options.screenshot;
  app.dataDir = i_Options.dataDir;
  app.dev = i_Options.dev;
  return app;
}

// False once the run has completed the levels it was asked for.
bool WantsMoreLevels(const Engine::Ref<ProgressReporter>& i_Reporter, long i_Levels) {
  return i_Levels <= 0 || !i_Reporter || i_Reporter->CompletedLevels() < i_Levels;
}

}  // namespace

int LaunchGame(const CommandLineOptions& i_Options) {
  std::string error;
  if (!LoadGameConfiguration(error)) {
    std::cerr << error << "\n";
    return 1;
  }
  Engine::Application app(ToApplicationOptions(i_Options));
  if (!app.IsReady()) return 1;

  const bool autoplay = i_Options.autoplay;
  const bool keepLog = i_Options.logLevelGiven;
  const long levels = i_Options.levels;
  const std::string open = i_Options.open;
  // Found once when the scene is built, not searched for every frame.
  Engine::Ref<ProgressReporter> reporter;
  return app.Run(
      [autoplay, keepLog, open, &reporter](Engine::Scene& i_Scene) {
        BuildGameScene(i_Scene);
        reporter = BuildAutoplay(i_Scene, autoplay)->GetComponent<ProgressReporter>();
        if (!open.empty()) AddScreenOpener(i_Scene, open);
        // The managers switch the developer log off as they wake; an explicit level keeps it.
        if (keepLog) Engine::Log::SetEnabled(true);
      },
      [levels, &reporter](Engine::World&) { return WantsMoreLevels(reporter, levels); });
}

}  // namespace Popfall
