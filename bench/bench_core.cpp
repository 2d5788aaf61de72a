/*
 * Measures what the engine's frame loop costs per component, using components that do almost
 * nothing. MakeWorld fills a world on a manual clock; one benchmark then times the update pass
 * alone and the other a whole frame.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"

namespace {

class Counter : public Engine::Component {
 public:
  explicit Counter(int i_Order) : m_Order(i_Order) {}
  int GetExecutionOrder() const override { return m_Order; }
  // DoNotOptimize keeps the compiler from dropping the increment.
  void Update() override { benchmark::DoNotOptimize(++m_Updates); }

 private:
  int m_Order;
  long m_Updates = 0;
};

// A world with i_Count started components spread over a few execution orders and objects.
std::unique_ptr<Engine::World> MakeWorld(long i_Count) {
  auto world = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>());
  Engine::Scene& scene = world->GetScene();
  scene.LoadScene([i_Count](Engine::Scene& s) {
    // Four components to an object, fewer on the last: 10 components make objects of 4, 4 and 2.
    // The orders run from -2 to 2, as j % 5 is 0 to 4.
    for (long i = 0; i < i_Count; i += 4) {
      Engine::GameObject* object = s.CreateGameObject("Object");
      for (long j = i; j < i + 4 && j < i_Count; ++j)
        object->AddComponent<Counter>(static_cast<int>(j % 5) - 2);
    }
  });
  return world;
}

void BM_UpdatePass(benchmark::State& state) {
  const long count = state.range(0);
  auto world = MakeWorld(count);
  Engine::Scene& scene = world->GetScene();
  for (auto _ : state) scene.RunUpdate();
  state.SetItemsProcessed(state.iterations() * count);
  // An inverted rate is time divided by components, in seconds; the console scales it with a
  // suffix such as n.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations() * count),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatePass)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A whole headless frame (fixed steps, update, late update, coroutines, tweens, end of frame).
void BM_Frame(benchmark::State& state) {
  const long count = state.range(0);
  auto world = MakeWorld(count);
  auto& clock = static_cast<Engine::ManualClock&>(world->GetClock());
  for (auto _ : state) {
    // The clock is moved by hand before the frame, so the simulated step does not depend on how
    // long frames really take.
    clock.Advance(1.0 / 60.0);
    world->RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations() * count),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
