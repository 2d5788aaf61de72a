/*
 * Routes SQLite's memory calls to one process-wide RecyclingHeap. Install registers a table of
 * plain functions with SQLite, and the allocating ones forward to the heap that SqliteBlocks
 * creates on first use, converting between SQLite's int sizes and the heap's size_t.
 */
#include "engine/Data/internal/SqliteHeap.h"

#include <sqlite3.h>

#include <climits>
#include <mutex>

#include "engine/Core/Log.h"
#include "engine/Core/RecyclingHeap.h"

namespace Engine::SqliteHeap {

namespace {

RecyclingHeap& SqliteBlocks() {
  // Never destroyed: SQLite may release memory while the process ends.
  static RecyclingHeap* s_Heap = new RecyclingHeap(RecyclingHeap::k_MaxPooled);
  return *s_Heap;
}

void* SqliteMalloc(int i_Size) { return SqliteBlocks().Allocate(static_cast<std::size_t>(i_Size)); }
void SqliteFree(void* i_Block) { SqliteBlocks().Release(i_Block); }
void* SqliteRealloc(void* i_Block, int i_Size) {
  return SqliteBlocks().Resize(i_Block, static_cast<std::size_t>(i_Size));
}
int SqliteSize(void* i_Block) {
  const std::size_t capacity = RecyclingHeap::Capacity(i_Block);
  // SQLite counts in int, so a larger capacity is reported as INT_MAX instead of wrapping to a
  // wrong size.
  return capacity > INT_MAX ? INT_MAX : static_cast<int>(capacity);
}
int SqliteRoundup(int i_Size) {
  const std::size_t rounded = SqliteBlocks().RoundUp(static_cast<std::size_t>(i_Size));
  // A rounded size that does not fit an int is dropped and the request goes back unrounded.
  return rounded > INT_MAX ? i_Size : static_cast<int>(rounded);
}
// Nothing to prepare, since the heap builds itself on the first request.
int SqliteHeapInit(void*) { return SQLITE_OK; }
void SqliteHeapShutdown(void*) {}

}  // namespace

void Install() {
  static std::once_flag s_Installed;
  std::call_once(s_Installed, [] {
    static const sqlite3_mem_methods s_Methods{&SqliteMalloc,   &SqliteFree,     &SqliteRealloc,
                                              &SqliteSize,     &SqliteRoundup,  &SqliteHeapInit,
                                              &SqliteHeapShutdown, nullptr};
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &s_Methods) != SQLITE_OK)
      Log::Info("prefs: SQLite started before its allocator was given; it keeps the C heap");
  });
}

}  // namespace Engine::SqliteHeap
