#include <gtest/gtest.h>

#include "engine/Core/internal/CoroutineScheduler.h"
#include "tests/support/EngineTestWorld.h"
#include "tests/support/MallocCounter.h"

namespace Engine::Testing {
namespace {

class RoutineHost : public Component {};

Coroutine DelayedHit(int& io_Hits) {
  co_await WaitForSeconds{0.05f};
  ++io_Hits;
}

// A blast's worth of delayed hits, far beyond the scheduler's own reserve, twice over: the first
// wave starts in reserved room, the second in the memory the first gave back.
TEST(CoroutineReserve, StartingAsManyRoutinesAsReservedAllocatesNothing) {
  constexpr int k_Routines = 3 * static_cast<int>(CoroutineScheduler::k_ReservedRoutines);
  TestWorld w;
  auto* host = w.scene().CreateGameObject("Host")->AddComponent<RoutineHost>();
  w.world.Coroutines().Reserve(k_Routines);
  int hits = 0;
  for (int wave = 1; wave <= 2; ++wave) {
    SCOPED_TRACE(wave);
    const std::size_t before = TestSupport::MallocCount();
    for (int i = 0; i < k_Routines; ++i) host->StartCoroutine(DelayedHit(hits));
    const std::size_t allocations = TestSupport::MallocCount() - before;
    EXPECT_EQ(w.world.Coroutines().RunningCount(), static_cast<std::size_t>(k_Routines));
    w.Frames(5);
    EXPECT_EQ(hits, wave * k_Routines);
    if (TestSupport::k_MallocCounted) {
      EXPECT_EQ(allocations, 0u);
    }
  }
}

}  // namespace
}  // namespace Engine::Testing
