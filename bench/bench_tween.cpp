/*
 * Measures what updating, churning and killing tweens cost with 1,000 of them running. Each
 * benchmark creates its World first, starts tweens through static calls that name no world, then
 * drives them through that world's TweenManager. The manual clock is never advanced; the frame
 * time is passed straight to Update. The two update benchmarks also read the allocation counter
 * around the timed loop and report allocations per pass.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Tween/TweenManager.h"
#include "engine/Tween/Tweens.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int k_Running = 1000;
constexpr float k_Frame = 1.f / 60.f;

// One tween pass over 1 000 endlessly looping float tweens.
void BM_TweenPass(benchmark::State& state) {
  Engine::World world(std::make_unique<Engine::ManualClock>());
  std::vector<float> values(k_Running, 0.f);
  // The setters hold references into the vector, which is sized up front and must not be resized
  // while the tweens run.
  for (float& v : values) {
    Engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f)
        .SetLoops(-1, Engine::eLoopType::Yoyo);
  }
  Engine::TweenManager& tweens = world.Tweens();
  // One pass before the counter is read keeps any first-update work out of the allocation figure.
  tweens.Update(k_Frame, k_Frame);
  const std::size_t before = TestSupport::AllocationCount();
  for (auto _ : state) {
    tweens.Update(k_Frame, k_Frame);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * k_Running);
  state.counters["allocs/pass"] = benchmark::Counter(
      static_cast<double>(TestSupport::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TweenPass);

// A steady game loop: 1 000 tweens running while 20 short ones are created and 20 die every pass.
void BM_TweenChurn(benchmark::State& state) {
  Engine::World world(std::make_unique<Engine::ManualClock>());
  std::vector<float> values(k_Running, 0.f);
  float scratch = 0.f;
  for (float& v : values) {
    Engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f).SetLoops(-1);
  }
  Engine::TweenManager& tweens = world.Tweens();
  auto pass = [&] {
    for (int i = 0; i < 20; ++i) {
      // A 0.1 second tween lasts about six frames, so roughly 6 * 20 = 120 short ones are alive
      // once creation and completion balance.
      Engine::Tweens::Float(0.f, 1.f, 0.1f, [&scratch](float x) { scratch = x; }).OnComplete([&scratch] {
        scratch = 0.f;
      });
    }
    tweens.Update(k_Frame, k_Frame);
  };
  for (int i = 0; i < 60; ++i) pass();  // warm the pool
  const std::size_t before = TestSupport::AllocationCount();
  for (auto _ : state) pass();
  // Only the 1,000 long-running tweens count as items; the short ones add time but not items.
  state.SetItemsProcessed(state.iterations() * k_Running);
  state.counters["allocs/pass"] = benchmark::Counter(
      static_cast<double>(TestSupport::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TweenChurn);

// Kill by target while 1 000 tweens of other targets play: a token placed for its flight first
// kills what its object may still run, mostly nothing.
void BM_KillByTarget(benchmark::State& state) {
  Engine::World world(std::make_unique<Engine::ManualClock>());
  std::vector<float> values(k_Running, 0.f);
  for (float& v : values) {
    Engine::GameObject* owner = world.GetScene().CreateGameObject("Owner");
    // Each tween gets its own owner, and the token below owns none, so every timed Kill is a
    // lookup that finds nothing.
    Engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f).SetLoops(-1).SetTarget(owner);
  }
  const Engine::GameObject* token = world.GetScene().CreateGameObject("Token");
  world.Tweens().Update(k_Frame, k_Frame);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Tweens::Kill(token));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KillByTarget);

}  // namespace

BENCHMARK_MAIN();
