// popfall: the game's executable. See README.md for the options.
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameLauncher.h"
#include "engine/Core/Log.h"
#include "engine/Data/Assets.h"
#include "engine/Data/Prefs.h"
#include "engine/Math/Random.h"
#include "sdk/Storage/PrefsJson.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = Popfall::ParseCommandLine(argc, argv, exitCode);
  if (!options) return exitCode;

  // These settings come before LaunchGame, which checks and loads the assets as soon as it is
  // called.
  Engine::Log::ChooseLevel(options->logLevel);
  if (!options->assetsDir.empty()) Engine::Assets::SetRoot(options->assetsDir);
  Engine::Random::Seed(options->seed);

  // Opens the store read-only, prints it and returns before LaunchGame, so no window or session is
  // created.
  if (options->dumpPrefs) {
    const Engine::PrefsStore store(options->dataDir, Engine::PrefsStore::Access::eReadOnly);
    std::cout << BrindleSDKSlim::DumpPrefsJson(store) << "\n";
    return 0;
  }
  return Popfall::LaunchGame(*options);
}
