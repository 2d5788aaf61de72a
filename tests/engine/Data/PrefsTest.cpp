/*
 * Writes preferences through the static facade and, to see what has been committed, opens a second
 * store on the same directory. One test carries a single world through frame end, pause and quit,
 * checking the committed value after each; the other calls the facade with no world at all and
 * then with a world that has no store.
 */
#include <gtest/gtest.h>

#include "engine/Data/Prefs.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

using Testing::TempDir;

// What another process reading the file would see: the committed state only.
long long CommittedInt(const std::filesystem::path& i_Dir, const char* i_Key) {
  // The fallback of -1 stands for "not committed", so the tests must not store -1 themselves.
  return PrefsStore(i_Dir).GetInt(i_Key, -1);
}

TEST(Prefs, FacadeUsesTheWorldsStoreWhichCommitsAtFrameEndPauseAndQuit) {
  TempDir dir;
  World world(std::make_unique<ManualClock>());
  PrefsStore& store = world.AddSystem(std::make_unique<PrefsStore>(dir.Path()));
  EXPECT_EQ(Prefs::Store(), &store);

  Prefs::SetInt("coins", 5);
  Prefs::SetFloat("volume", 0.5);
  Prefs::SetString("name", "p1");
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_DOUBLE_EQ(Prefs::GetFloat("volume"), 0.5);
  EXPECT_EQ(Prefs::GetString("name"), "p1");
  EXPECT_TRUE(Prefs::HasKey("name"));
  // The facade already reads 5 here while a fresh store still misses the key.
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), -1);
  world.RunFrame();
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), 5);

  Prefs::SetInt("coins", 6);
  world.SetApplicationPaused(true);
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), 6);

  Prefs::DeleteKey("coins");
  world.Quit();
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), -1);

  // No frame, pause or quit follows this write, so the explicit Save is what commits it.
  Prefs::SetInt("late", 1);
  Prefs::Save();
  EXPECT_EQ(CommittedInt(dir.Path(), "late"), 1);
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("late"));
}

TEST(Prefs, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
  Prefs::SetInt("coins", 5);  // no world at all
  EXPECT_EQ(Prefs::GetInt("coins", 3), 3);
  World world(std::make_unique<ManualClock>());
  EXPECT_EQ(Prefs::Store(), nullptr);
  Prefs::SetInt("coins", 5);
  Prefs::SetString("name", "x");
  Prefs::Save();
  EXPECT_EQ(Prefs::GetInt("coins", 3), 3);
  EXPECT_EQ(Prefs::GetString("name", "d"), "d");
  EXPECT_DOUBLE_EQ(Prefs::GetFloat("v", 1.5), 1.5);
  EXPECT_FALSE(Prefs::HasKey("coins"));
}

}  // namespace
}  // namespace Engine
