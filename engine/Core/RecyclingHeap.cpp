/*
 * Hands out memory blocks with a header in front that records their size class, so releasing or
 * resizing needs only the pointer. A request is mapped to a class and served from that class's
 * free list, or from malloc when none waits there. The lock guards the free lists alone; the count
 * of blocks in use is atomic.
 */
#include "engine/Core/RecyclingHeap.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace Engine {

namespace {

// Every block starts with its class and capacity; the header keeps the block 16-byte aligned.
struct RecyclingHeader {
  std::size_t sizeClass;
  std::size_t capacity;
};
static_assert(sizeof(RecyclingHeader) == 16);

RecyclingHeader& HeaderOf(void* i_Block) { return *(static_cast<RecyclingHeader*>(i_Block) - 1); }

}  // namespace

RecyclingHeap::RecyclingHeap(std::size_t i_LargestPooled)
    : m_LargestPooled(std::min(i_LargestPooled, k_MaxPooled)) {}

// The waiting blocks go back to the C heap; blocks still in use belong to their holders.
RecyclingHeap::~RecyclingHeap() {
  for (FreeBlock*& head : m_Free) {
    while (FreeBlock* block = head) {
      head = block->next;
      std::free(block);
    }
  }
}

// Sizes 0 to 16 give class 0, 17 gives 1 and 1024 gives 63. A size of 3000 rounds up to 4096,
// whose bit width is 13, so it gets class 64 + 1 = 65.
std::size_t RecyclingHeap::ClassOf(std::size_t i_Size) const {
  if (i_Size > m_LargestPooled) return k_Unpooled;
  if (i_Size <= k_SteppedUpTo) return (std::max<std::size_t>(i_Size, 1) - 1) / k_Step;
  // 1 025..2 048 bytes is the first power-of-two class.
  return k_SteppedClasses + static_cast<std::size_t>(std::bit_width(std::bit_ceil(i_Size)) - 12);
}

// Inverse of ClassOf for pooled classes: class 65 yields 2048 << 1 = 4096 bytes.
std::size_t RecyclingHeap::ClassCapacity(std::size_t i_Class) {
  if (i_Class < k_SteppedClasses) return (i_Class + 1) * k_Step;
  return std::size_t{2048} << (i_Class - k_SteppedClasses);
}

std::size_t RecyclingHeap::RoundUp(std::size_t i_Size) const {
  const std::size_t sizeClass = ClassOf(i_Size);
  return sizeClass == k_Unpooled ? i_Size : ClassCapacity(sizeClass);
}

void* RecyclingHeap::Allocate(std::size_t i_Size) {
  const std::size_t sizeClass = ClassOf(i_Size);
  void* raw = nullptr;
  if (sizeClass != k_Unpooled) {
    const std::lock_guard lock(m_Lock);
    if (FreeBlock* block = m_Free[sizeClass]) {
      m_Free[sizeClass] = block->next;
      raw = block;
    }
  }
  const std::size_t capacity = sizeClass == k_Unpooled ? i_Size : ClassCapacity(sizeClass);
  // The full class capacity is allocated, not just i_Size, so the block can later serve any
  // request of its class.
  if (!raw) raw = std::malloc(sizeof(RecyclingHeader) + capacity);
  if (!raw) return nullptr;
  // The header is written for reused blocks too, since the free-list link overwrote its start.
  auto* header = static_cast<RecyclingHeader*>(raw);
  *header = {sizeClass, capacity};
  m_InUse.fetch_add(1, std::memory_order_relaxed);
  return header + 1;
}

void RecyclingHeap::Release(void* i_Block) {
  if (!i_Block) return;
  RecyclingHeader& header = HeaderOf(i_Block);
  const std::size_t sizeClass = header.sizeClass;  // the free-list link overwrites it
  m_InUse.fetch_sub(1, std::memory_order_relaxed);
  if (sizeClass == k_Unpooled) {
    // malloc returned the header's address, so that is what free must get, not i_Block.
    std::free(&header);
    return;
  }
  const std::lock_guard lock(m_Lock);
  auto* block = reinterpret_cast<FreeBlock*>(&header);
  block->next = m_Free[sizeClass];
  m_Free[sizeClass] = block;
}

void* RecyclingHeap::Resize(void* i_Block, std::size_t i_Size) {
  if (!i_Block) return Allocate(i_Size);
  const std::size_t capacity = Capacity(i_Block);
  if (i_Size <= capacity) return i_Block;
  void* moved = Allocate(i_Size);
  if (!moved) return nullptr;
  // The old capacity is below i_Size here, so copying all of it fits the new block.
  std::memcpy(moved, i_Block, capacity);
  Release(i_Block);
  return moved;
}

std::size_t RecyclingHeap::Capacity(const void* i_Block) {
  return i_Block ? HeaderOf(const_cast<void*>(i_Block)).capacity : 0;
}

}  // namespace Engine
