/*
 * Runs one game from parsed options to an exit code. The shipped files are checked and loaded
 * first, then the input session is prepared, the application built from the resulting options, and
 * the session started on it. During the run one callback builds the scene and the other decides
 * after a frame whether to go on; both share the progress reporter. The session is finished last,
 * and its result counts towards the exit code.
 */
#include "app/GameLauncher.h"

#include <iostream>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Data/Assets.h"
#include "engine/Platform/Application.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Assembly/GameSceneBuilder.h"
#include "game/Autoplay/AutoplayTemplate.h"
#include "game/Autoplay/ProgressReporter.h"
#include "game/Config/GameConfig.h"
#include "game/Replay/InputSession.h"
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
  app.cacheDir = i_Options.cacheDir;
  app.dev = i_Options.dev;
  app.offline = i_Options.offline;
  return app;
}

// The shipped files are all there, they load, and they name a level to play; o_Error says what is not so.
bool LoadPlayableGame(std::string& o_Error) {
  // The configuration is loaded only once the required files are found, so o_Error holds the first
  // failure.
  if (!Engine::Assets::CheckRequired(o_Error) || !LoadGameConfiguration(o_Error)) return false;
  if (!GameConfig::Instance().Levels.Levels.empty()) return true;
  o_Error = std::string(GameConfig::k_AssetFile) +
            ": field 'Levels.Levels' lists no level, so there is nothing to play";
  return false;
}

// False once the run has completed the levels it was asked for.
bool WantsMoreLevels(const Engine::Ref<ProgressReporter>& i_Reporter, long i_Levels) {
  // Zero or less means no limit, and without a reporter levels never end the run. For 15 levels
  // this is true at 14 completed and false at 15.
  return i_Levels <= 0 || !i_Reporter || i_Reporter->CompletedLevels() < i_Levels;
}

}  // namespace

int LaunchGame(const CommandLineOptions& i_Options, const std::function<void(Engine::World&)>& i_AtEnd) {
  std::string error;
  if (!LoadPlayableGame(error)) {
    std::cerr << error << "\n";
    return 1;
  }
  Engine::ApplicationOptions appOptions = ToApplicationOptions(i_Options);
  InputSession session;
  // Prepare gets appOptions by name before the application is built from them, so this must stay
  // ahead of the constructor.
  if (!session.Prepare({i_Options.record, i_Options.replay, POPFALL_VERSION, i_Options.seed}, appOptions, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  Engine::Application app(appOptions);
  if (!app.IsReady()) return 1;
  if (!session.Start(app, error)) {
    std::cerr << error << "\n";
    return 1;
  }

  const bool autoplay = i_Options.autoplay;
  const long levels = i_Options.levels;
  const std::string open = i_Options.open;
  // Found once when the scene is built, not searched for every frame.
  Engine::Ref<ProgressReporter> reporter;
  const int exitCode = app.Run(
      [autoplay, open, &reporter](Engine::Scene& i_Scene) {
        BuildGameScene(i_Scene);
        reporter = BuildAutoplay(i_Scene, autoplay)->GetComponent<ProgressReporter>();
        if (!open.empty()) AddScreenOpener(i_Scene, open);
      },
      [levels, frames = i_Options.frames, &reporter, &session, &i_AtEnd](Engine::World& i_World) {
        // AfterFrame stands first so that the session also sees the frame on which a level or
        // frame limit is reached. A negative frame count means no limit; with 300, the run stops
        // once frameCount is 300.
        const bool more = session.AfterFrame(i_World) && WantsMoreLevels(reporter, levels) &&
                          (frames < 0 || i_World.GetTime().frameCount < frames);
        if (!more && i_AtEnd) i_AtEnd(i_World);
        return more;
      });
  // Called whatever the run returned. A failure here turns 0 into 1 but does not hide the run's
  // own code.
  const bool recorded = session.Finish(app.GetWorld());
  return exitCode != 0 ? exitCode : (recorded ? 0 : 1);
}

}  // namespace Popfall
