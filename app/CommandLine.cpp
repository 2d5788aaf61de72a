/*
 * Turns argv into a CommandLineOptions in two stages. CLI11 fills the fields bound to it by
 * reference and checks ranges, listed names and existing paths; the code after the parse then
 * reads the WxH size and settles the folders. The size and the paths go through local strings
 * first, where an empty string stands for an option left out. A failure in either stage gives an
 * empty optional and sets o_ExitCode.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace Popfall {

namespace {

// Fits a 32-bit long. With the lower bound of 1, the -1 that means no limit cannot be typed.
constexpr long k_MaxCount = 1'000'000'000;

// Splits at the first 'x': "540x960" gives "540" and "960". On failure o_Size may already be
// partly overwritten, so the caller must drop it.
bool ParseSize(const std::string& i_Text, Engine::Vector2Int& o_Size) {
  const auto x = i_Text.find('x');
  if (x == std::string::npos) return false;
  // The whole part has to be consumed: in "540x960x2" the second part is "960x2", where from_chars
  // stops at the 'x' and the size is refused.
  auto parse = [](std::string_view i_Part, int& o_Value) {
    const auto [end, error] = std::from_chars(i_Part.data(), i_Part.data() + i_Part.size(), o_Value);
    return error == std::errc() && end == i_Part.data() + i_Part.size();
  };
  const std::string_view text(i_Text);
  if (!parse(text.substr(0, x), o_Size.x) || !parse(text.substr(x + 1), o_Size.y)) return false;
  return o_Size.x >= 64 && o_Size.y >= 64 && o_Size.x <= 8192 && o_Size.y <= 8192;
}

// $i_Variable/popfall, else ~/i_UnderHome/popfall, else i_Fallback in the working folder.
std::filesystem::path XdgFolder(const char* i_Variable, const char* i_UnderHome, const char* i_Fallback) {
  // A variable that is set but empty counts as unset. The path is only put together here, not
  // created.
  if (const char* xdg = std::getenv(i_Variable); xdg && *xdg) return std::filesystem::path(xdg) / "popfall";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / i_UnderHome / "popfall";
  return std::filesystem::current_path() / i_Fallback;
}

}  // namespace

std::filesystem::path DefaultDataDir() { return XdgFolder("XDG_DATA_HOME", ".local/share", "popfall-data"); }

std::filesystem::path DefaultCacheDir() { return XdgFolder("XDG_CACHE_HOME", ".cache", "popfall-cache"); }

std::optional<CommandLineOptions> ParseCommandLine(int i_Argc, char** i_Argv, int& o_ExitCode) {
  CommandLineOptions options;
  // CLI11 keeps references to these strings and writes to them during parse, so they must live as
  // long as app.
  std::string size;
  std::string dataDir;
  std::string cacheDir;
  std::string assetsDir;

  CLI::App app{"Popfall: merge darts, drop them through balloons, open the chest."};
  app.set_version_flag("--version", "popfall " POPFALL_VERSION, "Print the version and exit");
  app.add_flag("--headless", options.headless, "No window and no audio device; fixed 1/60 s frames");
  auto* autoplay = app.add_flag("--autoplay", options.autoplay, "The built-in player plays through the pointer");
  app.add_option("--levels", options.levels, "Stop after N completed levels")
      ->check(CLI::Range(1L, k_MaxCount));
  app.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::Range(1L, k_MaxCount));
  app.add_option("--seed", options.seed, "Random seed for a deterministic run");
  app.add_option("--data-dir", dataDir, "Where the preferences store lives");
  app.add_option("--cache-dir", cacheDir, "Where rasterised art is kept between runs (safe to delete)");
  app.add_option("--assets", assetsDir, "The assets folder")->check(CLI::ExistingDirectory);
  app.add_option("--screenshot", options.screenshot, "Write the last frame as PNG");
  app.add_option("--size", size, "Window or frame size, WxH (default 540x960)");
  app.add_flag("--dump-prefs", options.dumpPrefs, "Print the preferences store as JSON and exit");
  // The option pointer is kept for needs() below: --open without --dev is a parse error.
  auto* dev = app.add_flag("--dev", options.dev, "Development build behaviour (debug switches, shortcuts)");
  app.add_option("--open", options.open, "With --dev: open the named screen once started (Screen_Settings, ...)")
      ->needs(dev);
  std::string record;
  std::string replay;
  auto* recordOption = app.add_option("--record", record, "Write every pointer and key event to FILE (fixed 1/60 s steps)");
  app.add_option("--replay", replay, "Play FILE's input back from its start: same seed, size and store")
      ->check(CLI::ExistingFile)
      ->excludes(recordOption)
      ->excludes(autoplay);
  app.add_flag("--offline", options.offline, "Start with internet reachability off");
  app.add_option("--log-level", options.logLevel, "trace, debug, info, warn, error or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));

  // CallForVersion and CallForHelp derive from ParseError, so they must be caught first, or --help
  // would end with code 2.
  try {
    app.parse(i_Argc, i_Argv);
  } catch (const CLI::CallForVersion& e) {
    o_ExitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::CallForHelp& e) {
    o_ExitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    // exit() prints the message; its own code is dropped so that a bad option gives 2, as a bad
    // --size does.
    app.exit(e);
    o_ExitCode = 2;
    return std::nullopt;
  }
  if (!size.empty() && !ParseSize(size, options.size)) {
    std::cerr << "--size: expected WxH between 64x64 and 8192x8192, got '" << size << "'\n";
    o_ExitCode = 2;
    return std::nullopt;
  }
  // With --data-dir /tmp/p and no --cache-dir, the cache becomes /tmp/p/cache.
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  // A data folder chosen on the command line keeps its cache with it, so a run there (a test, a
  // second profile) never touches the user's own cache.
  if (!cacheDir.empty())
    options.cacheDir = cacheDir;
  else
    options.cacheDir = dataDir.empty() ? DefaultCacheDir() : options.dataDir / "cache";
  // Left empty otherwise, which tells main to keep the default assets root.
  if (!assetsDir.empty()) options.assetsDir = assetsDir;
  options.record = record;
  options.replay = replay;

  o_ExitCode = 0;
  return options;
}

}  // namespace Popfall
