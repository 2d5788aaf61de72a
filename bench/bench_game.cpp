#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Random.h"
#include "engine/Physics/PhysicsWorld.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Levels/LevelLibrary.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

constexpr int k_DartsInFlight = 8;
constexpr float k_FixedStep = 0.02f;
// Mean cost of one physics step of the scene below, kept for the frame benchmark's ratio.
double g_PhysicsStepNs = 0.0;

// The level with the most balloons: the heaviest board the game ships.
int HeaviestLevelNumber() {
  const std::vector<std::string>& names = GameConfig::Instance().Levels.Levels;
  int heaviest = 1;
  std::size_t most = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const LevelFile* file = LevelLibrary::Instance().Find(names[i]);
    if (file && file->Balloons.size() > most) {
      most = file->Balloons.size();
      heaviest = static_cast<int>(i) + 1;
    }
  }
  return heaviest;
}

// The whole game headless on its heaviest level, with eight darts launched and falling. The
// darts never die and the chest is shut away, so the round stays under way however long the
// benchmark runs.
class RoundUnderWay {
 public:
  RoundUnderWay() : m_Game(Testing::TestWorldOptions{.developmentBuild = false, .start = false}) {
    m_Physics = &m_Game.World().AddSystem(std::make_unique<Engine::PhysicsWorld>());
    Engine::Random::Seed(2024);
    GameConfig::Instance().GamePlay.DartLifeCurve = Engine::AnimationCurve::Constant(1e6f);
    m_Game.StartGame();
    m_Game.RunFrames(1);
    StorageManager::Instance().SetCurrentLevel(HeaviestLevelNumber());
    GameManager& game = GameManager::Instance();
    game.ResetGame();
    m_Game.RunFrames(1);
    Level* level = Level::Current();
    while (level && level->Darts().size() < static_cast<std::size_t>(k_DartsInFlight) && level->AddDart(1)) {
    }
    if (level)
      if (Chest* chest = level->GetGameObject().GetComponentInChildren<Chest>(true))
        chest->GetGameObject().SetActive(false);
    game.StartGame();
    game.StartRound();
    m_Game.RunSeconds(2.0);  // past the launch jumps, into the balloons
  }

  void Frame() { m_Game.RunFrames(1); }
  void PhysicsStep() { m_Physics->Step(k_FixedStep); }
  std::size_t Darts() const {
    const Level* level = Level::Current();
    return level ? level->Darts().size() : 0;
  }

 private:
  Testing::TestWorld m_Game;
  Engine::PhysicsWorld* m_Physics = nullptr;
};

void BM_HeaviestLevelPhysicsStep(benchmark::State& state) {
  RoundUnderWay round;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) round.PhysicsStep();
  const auto elapsed =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  g_PhysicsStepNs = elapsed / static_cast<double>(state.iterations());
  state.counters["darts"] = static_cast<double>(round.Darts());
}
BENCHMARK(BM_HeaviestLevelPhysicsStep);

// A whole headless frame (input, fixed steps with physics, updates, tweens, render pass, prefs
// commit). frame/physics is the frame's cost in physics steps; allocs/frame the heap allocations.
void BM_HeaviestLevelFrame(benchmark::State& state) {
  RoundUnderWay round;
  for (int i = 0; i < 120; ++i) round.Frame();  // warm pools, caches and scratch buffers
  const std::size_t before = TestSupport::AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) round.Frame();
  const auto elapsed =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(TestSupport::AllocationCount() - before) / frames;
  state.counters["darts"] = static_cast<double>(round.Darts());
  if (g_PhysicsStepNs > 0.0) state.counters["frame/physics"] = elapsed / frames / g_PhysicsStepNs;
}
BENCHMARK(BM_HeaviestLevelFrame);

}  // namespace
}  // namespace Popfall

BENCHMARK_MAIN();
