// Counts heap allocations of the preferences store's commit at malloc, SQLite's own included.
#include "tests/support/MallocCounter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Data/Prefs.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

TEST(PrefsCommitAllocation, ASteadyCommitAllocatesNothingAndStillReachesTheFile) {
  Testing::TempDir dir;
  PrefsStore store(dir.Path());
  // A frame of play: the coins change, a float and a string of the same length are rewritten.
  auto frame = [&store](int i_Frame) {
    store.SetInt("coins", i_Frame);
    store.SetFloat("volume", 0.5 + 0.001 * i_Frame);
    store.SetString("last_level", i_Frame % 2 ? "level_a" : "level_b");
    return store.Commit();
  };
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(frame(i));

  const std::size_t before = TestSupport::MallocCount();
  bool committed = true;
  for (int i = 50; i < 250; ++i) committed = frame(i) && committed;
  const std::size_t allocations = TestSupport::MallocCount() - before;

  EXPECT_TRUE(committed);
  // The sanitizers own the allocator, and nothing is counted under them.
  if (TestSupport::k_MallocCounted) {
    EXPECT_EQ(allocations, 0u);
  }
  const PrefsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetInt("coins"), 249);
  EXPECT_EQ(reopened.GetString("last_level"), "level_a");
}

}  // namespace
}  // namespace Engine
