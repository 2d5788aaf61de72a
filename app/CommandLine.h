#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Core/MathTypes.h"

namespace Popfall {

// Everything the executable accepts on its command line.
struct CommandLineOptions {
  bool headless = false;
  bool autoplay = false;
  bool dumpPrefs = false;
  bool dev = false;
  // Internet reachability off at start.
  bool offline = false;
  long levels = -1;  // stop after this many completed levels
  long frames = -1;  // stop after this many frames
  unsigned seed = 1;
  std::filesystem::path dataDir;    // default: the XDG data dir's popfall/
  std::filesystem::path cacheDir;   // default: the XDG cache dir's popfall/
  std::filesystem::path assetsDir;  // default: Engine::Assets::DefaultRoot()
  std::string screenshot;
  std::string open;  // a screen to open once the game has started (with --dev)
  std::filesystem::path record;  // write the run's input here
  std::filesystem::path replay;  // play this recording's input back
  Engine::Vector2Int size{540, 960};
  std::string logLevel = "warn";
};

// Parses argv. Returns the options, or nullopt with o_ExitCode set (0 after --help or --version, 2 for a bad
// option, with the message already printed).
std::optional<CommandLineOptions> ParseCommandLine(int i_Argc, char** i_Argv, int& o_ExitCode);

// $XDG_DATA_HOME/popfall, else ~/.local/share/popfall, else ./popfall-data.
std::filesystem::path DefaultDataDir();
// $XDG_CACHE_HOME/popfall, else ~/.cache/popfall, else ./popfall-cache.
std::filesystem::path DefaultCacheDir();

}  // namespace Popfall
