// The executable's own figures, each measured in a child process of its own so that one leaves
// nothing behind for the next: the windowed first frame against an empty SDL window presenting
// one frame on the same display, the anonymous resident memory in a window and headless, and the
// headless speed of the autoplayed game in simulated seconds per wall second. Last, in this process
// itself, the time to load the configuration.
// The windowed figures need a display (a virtual one will do: xvfb-run -a bench/bench_app).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/World.h"
#include "engine/Data/Assets.h"
#include "engine/Math/Random.h"
#include "engine/Platform/Application.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Assembly/GameSceneBuilder.h"
#include "game/Autoplay/AutoplayTemplate.h"
#include "game/Autoplay/ProgressReporter.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::array<double, 3>;

constexpr int k_Levels = 15;
constexpr double k_FirstFrameRatioGoal = 1.3;
constexpr int k_FirstFrameRounds = 5;
constexpr double k_WindowMemoryGoalMb = 32.0;
constexpr double k_HeadlessMemoryGoalMb = 24.0;
constexpr double k_HeadlessSpeedGoal = 200.0;

double MsSince(Clock::time_point i_Start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - i_Start).count();
}

// Anonymous resident memory of this process (RssAnon), in MB.
double AnonymousMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kb = 0.0;
  while (status >> key) {
    if (key == "RssAnon:") {
      status >> kb;
      break;
    }
    status.ignore(4096, '\n');
  }
  return kb / 1024.0;
}

// Bytes the heap holds in use, in MB: the part of the anonymous memory that is allocations.
double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// Runs i_Measure in a child process and hands back what it measured; false when it failed.
bool InChild(const std::function<Figures()>& i_Measure, Figures& o_Figures) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const Figures figures = i_Measure();
    const bool written = write(fds[1], figures.data(), sizeof(Figures)) == sizeof(Figures);
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  const bool read_ = child > 0 && read(fds[0], o_Figures.data(), sizeof(Figures)) == sizeof(Figures);
  close(fds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return read_ && WIFEXITED(status) && WEXITSTATUS(status) == 0 && o_Figures[0] >= 0.0;
}

// The middle value (of an odd count; the upper middle of an even one).
double Median(std::vector<double> i_Values) {
  std::nth_element(i_Values.begin(), i_Values.begin() + static_cast<std::ptrdiff_t>(i_Values.size() / 2),
                   i_Values.end());
  return i_Values[i_Values.size() / 2];
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// From nothing to one empty frame presented, as the game's device opens its window; then the
// anonymous memory after i_Frames frames presented.
Figures EmptyWindow(int i_Frames) {
  const auto start = Clock::now();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return {-1.0};
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return {-1.0};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const double ms = MsSince(start);
  for (int i = 1; i < i_Frames; ++i) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  const double anonymous = AnonymousMb();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return {ms, anonymous};
}

struct GameRun {
  std::filesystem::path cacheDir = {};  // empty: no raster cache
  bool headless = false;
  bool autoplay = false;
  long frames = -1;
};

// The game as the executable starts it (configuration, application, scene, seed 1). Returns the
// time to the first presented frame, the anonymous memory and heap at the end, and the frames run.
Figures RunGame(const GameRun& i_Run, long& o_Frames) {
  const auto start = Clock::now();
  Engine::Log::SetEnabled(false);
  Engine::Random::Seed(1);
  Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
  std::string error;
  if (!Popfall::LoadGameConfiguration(error)) return {-1.0};
  Engine::Testing::TempDir data;
  Engine::ApplicationOptions options;
  options.headless = i_Run.headless;
  options.frames = i_Run.frames;
  options.dataDir = data.Path();
  options.cacheDir = i_Run.cacheDir;
  Engine::Application app(options);
  if (!app.IsReady()) return {-1.0};
  Engine::Ref<Popfall::ProgressReporter> reporter;
  double firstFrame = -1.0, anonymous = 0.0, heap = 0.0;
  long frames = 0;
  const bool autoplay = i_Run.autoplay;
  app.Run(
      [&](Engine::Scene& i_Scene) {
        Popfall::BuildGameScene(i_Scene);
        reporter = Popfall::BuildAutoplay(i_Scene, autoplay)->GetComponent<Popfall::ProgressReporter>();
      },
      [&](Engine::World&) {
        if (firstFrame < 0.0) firstFrame = MsSince(start);
        ++frames;
        const bool more = !autoplay || (reporter && reporter->CompletedLevels() < k_Levels);
        if (!more || frames == i_Run.frames) {
          anonymous = AnonymousMb();
          heap = HeapInUseMb();
        }
        return more;
      });
  o_Frames = frames;
  return {firstFrame, anonymous, heap};
}

// The game's first start (an empty raster cache) and a later one (the cache that start filled),
// each against the empty window. The goal is read on the later start, what a player sees every
// day; the first start is printed beside it so that nothing hides what a fresh install costs.
// A window's start varies by tens of milliseconds from one to the next on a shared display, so
// each figure is the median of several rounds, and each ratio is taken within its round.
void BM_WindowedFirstFrame(benchmark::State& state) {
  if (!HasDisplay()) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  std::vector<double> empty, cold, warm, ratio, coldRatio;
  bool ok = true;
  for (auto _ : state) {
    for (int round = 0; ok && round < k_FirstFrameRounds; ++round) {
      const Engine::Testing::TempDir cache;
      const auto firstFrame = [&cache] {
        long frames = 0;
        return RunGame({.cacheDir = cache.Path(), .frames = 1}, frames);
      };
      Figures e{}, c{}, w{};
      ok = InChild([] { return EmptyWindow(1); }, e) && InChild(firstFrame, c) && InChild(firstFrame, w);
      empty.push_back(e[0]);
      cold.push_back(c[0]);
      warm.push_back(w[0]);
      ratio.push_back(w[0] / e[0]);
      coldRatio.push_back(c[0] / e[0]);
    }
  }
  if (!ok) {
    state.SkipWithError("the window could not be opened");
    return;
  }
  state.counters["game_ms"] = Median(warm);
  state.counters["cold_game_ms"] = Median(cold);
  state.counters["empty_window_ms"] = Median(empty);
  state.counters["ratio"] = Median(ratio);
  state.counters["cold_ratio"] = Median(coldRatio);
  state.SetLabel("goal: ratio <= " + std::to_string(k_FirstFrameRatioGoal).substr(0, 3) +
                 " (warm start, median of " + std::to_string(k_FirstFrameRounds) +
                 "; cold_ratio: first start, empty cache)");
}
BENCHMARK(BM_WindowedFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowedMemory(benchmark::State& state) {
  if (!HasDisplay()) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  Figures game{}, empty{};
  bool ok = true;
  for (auto _ : state)
    ok = InChild([] { return EmptyWindow(300); }, empty) && InChild(
                                                                [] {
                                                                  long frames = 0;
                                                                  return RunGame({.frames = 300}, frames);
                                                                },
                                                                game);
  if (!ok) {
    state.SkipWithError("the window could not be opened");
    return;
  }
  // The window's renderer alone (on a machine without a GPU, Mesa's software GL with its
  // compiler) holds much of it: what the game adds is told apart, beside the whole.
  state.counters["anon_mb"] = game[1];
  state.counters["heap_mb"] = game[2];
  state.counters["empty_window_anon_mb"] = empty[1];
  state.counters["own_mb"] = game[1] - empty[1];
  // The goal is on the game's own part: the driver's share depends on the machine's GL, not on us.
  state.SetLabel("goal: own_mb <= " + std::to_string(static_cast<int>(k_WindowMemoryGoalMb)) +
                 " (the game's own: anon_mb less an empty window's, after 300 frames in the window)");
}
BENCHMARK(BM_WindowedMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Fifteen levels autoplayed headless, seed 1, as `popfall --headless --autoplay --levels 15`.
void BM_HeadlessAutoplay(benchmark::State& state) {
  Figures game{};
  double wallMs = 0.0;
  bool ok = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    ok = InChild(
        [] {
          long frames = 0;
          const auto start = Clock::now();
          Figures figures = RunGame({.headless = true, .autoplay = true}, frames);
          const double simulated = static_cast<double>(frames) / 60.0;
          figures[0] = figures[0] < 0.0 ? -1.0 : simulated / (MsSince(start) / 1000.0);
          return figures;
        },
        game);
    wallMs = MsSince(start);
  }
  if (!ok) {
    state.SkipWithError("the headless game did not run");
    return;
  }
  state.counters["x_real_time"] = game[0];
  state.counters["anon_mb"] = game[1];
  state.counters["heap_mb"] = game[2];
  state.counters["wall_s"] = wallMs / 1000.0;
  state.SetLabel("goal: x_real_time >= " + std::to_string(static_cast<int>(k_HeadlessSpeedGoal)) +
                 ", anon_mb <= " + std::to_string(static_cast<int>(k_HeadlessMemoryGoalMb)));
}
BENCHMARK(BM_HeadlessAutoplay)->Iterations(1)->Unit(benchmark::kMillisecond);

// Loading every configuration asset, the level files among them, as the game does before its window
// opens: the part of the first frame that the window figures only show beside the display's noise.
// Last, so that the children of the other figures are forked before it fills this process.
void BM_ConfigurationLoad(benchmark::State& state) {
  Engine::Log::SetEnabled(false);
  Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
  std::string error;
  for (auto _ : state) {
    if (!Popfall::LoadGameConfiguration(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
}
BENCHMARK(BM_ConfigurationLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
