#include "engine/Core/CoroutinePool.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {
// Growth past the reserve doubles the capacity, starting from this many blocks.
constexpr std::size_t k_FirstChunkBlocks = 64;
}  // namespace

CoroutinePool& CoroutinePool::Shared() {
  // Never destroyed: frames of worlds torn down during static destruction still return here.
  static auto* pool = new CoroutinePool();
  return *pool;
}

void CoroutinePool::Reserve(std::size_t i_Blocks) {
  const std::lock_guard lock(m_Mutex);
  if (i_Blocks > m_Capacity) Grow(i_Blocks - m_Capacity);
}

std::size_t CoroutinePool::Capacity() const {
  const std::lock_guard lock(m_Mutex);
  return m_Capacity;
}

bool CoroutinePool::FitsBlock(std::size_t i_Bytes, std::size_t i_Alignment) {
  return i_Bytes <= k_BlockSize && i_Alignment <= alignof(std::max_align_t);
}

void CoroutinePool::Grow(std::size_t i_Blocks) {
  // The blocks left in the chunk being carved go to the free list, so none is lost.
  for (; m_UnusedBlocks > 0; --m_UnusedBlocks, m_Unused += k_BlockSize)
    m_Free = new (m_Unused) FreeBlock{m_Free};
  m_Chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(i_Blocks * k_BlockSize));
  m_Unused = m_Chunks.back().get();
  m_UnusedBlocks = i_Blocks;
  m_Capacity += i_Blocks;
}

void* CoroutinePool::do_allocate(std::size_t i_Bytes, std::size_t i_Alignment) {
  const std::lock_guard lock(m_Mutex);
  if (!FitsBlock(i_Bytes, i_Alignment)) return m_Large.allocate(i_Bytes, i_Alignment);
  if (FreeBlock* block = m_Free) {
    m_Free = block->next;
    return block;
  }
  if (m_UnusedBlocks == 0) Grow(std::max(m_Capacity, k_FirstChunkBlocks));
  void* block = m_Unused;
  m_Unused += k_BlockSize;
  --m_UnusedBlocks;
  return block;
}

void CoroutinePool::do_deallocate(void* i_Block, std::size_t i_Bytes, std::size_t i_Alignment) {
  const std::lock_guard lock(m_Mutex);
  if (!FitsBlock(i_Bytes, i_Alignment)) {
    m_Large.deallocate(i_Block, i_Bytes, i_Alignment);
    return;
  }
  m_Free = new (i_Block) FreeBlock{m_Free};
}

}  // namespace Engine
