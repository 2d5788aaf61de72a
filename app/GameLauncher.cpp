#include "app/GameLauncher.h"

#include <iostream>

#include "engine/Platform/Application.h"
#include "engine/Platform/Demo/DemoScene.h"
#include "game/Scene/GameSceneBuilder.h"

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

// Options whose feature is not in the game yet are accepted and say so.
void NoteUnbuiltOptions(const CommandLineOptions& i_Options) {
  if (i_Options.autoplay)
    std::cerr << "--autoplay: the built-in player is not part of this build yet; running without it\n";
  if (i_Options.levels > 0)
    std::cerr << "--levels: levels cannot be completed in this build yet; use --frames to stop\n";
}

}  // namespace

int LaunchGame(const CommandLineOptions& i_Options) {
  Engine::Application app(ToApplicationOptions(i_Options));
  if (!app.IsReady()) return 1;
  if (i_Options.demo) return app.Run(&Engine::BuildDemoScene);
  NoteUnbuiltOptions(i_Options);
  return app.Run(&BuildGameScene);
}

}  // namespace Popfall
