/*
 * Gives Bullet a pair of plain functions over one process-wide heap, built on first use. The hooks
 * must be in place before Bullet allocates, or a block from another allocator would be released
 * into this heap.
 */
#include "engine/Physics/internal/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <mutex>

#include "engine/Core/RecyclingHeap.h"

namespace Engine::BulletHeap {

namespace {

RecyclingHeap& BulletBlocks() {
  // Never destroyed: Bullet objects with static lifetime may release blocks at exit.
  static RecyclingHeap* s_Heap = new RecyclingHeap(k_LargestPooled);
  return *s_Heap;
}

void* AllocateBulletBlock(std::size_t i_Size) { return BulletBlocks().Allocate(i_Size); }
void ReleaseBulletBlock(void* i_Block) { BulletBlocks().Release(i_Block); }

}  // namespace

void Install() {
  static std::once_flag s_Installed;
  // Repeated or concurrent calls set the hooks a single time.
  std::call_once(s_Installed, [] { btAlignedAllocSetCustom(&AllocateBulletBlock, &ReleaseBulletBlock); });
}

std::size_t BlocksInUse() { return BulletBlocks().BlocksInUse(); }

}  // namespace Engine::BulletHeap
