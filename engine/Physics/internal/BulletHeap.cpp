#include "engine/Physics/internal/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace Engine::BulletHeap {

namespace {

// Every block starts with a header naming its size class; Bullet aligns within the block.
constexpr std::size_t k_Header = 16;
constexpr std::size_t k_Step = 16;
constexpr std::size_t k_Classes = k_LargestPooled / k_Step;
constexpr std::size_t k_Unpooled = k_Classes;

struct FreeBlock {
  FreeBlock* next;
};

std::mutex s_Lock;
std::array<FreeBlock*, k_Classes> s_Free{};
std::atomic<std::size_t> s_InUse{0};

void* Allocate(std::size_t i_Size) {
  const std::size_t size = i_Size == 0 ? 1 : i_Size;
  const std::size_t index = size <= k_LargestPooled ? (size - 1) / k_Step : k_Unpooled;
  void* raw = nullptr;
  if (index != k_Unpooled) {
    const std::lock_guard lock(s_Lock);
    if (FreeBlock* block = s_Free[index]) {
      s_Free[index] = block->next;
      raw = block;
    }
  }
  if (!raw) raw = std::malloc(k_Header + (index == k_Unpooled ? size : (index + 1) * k_Step));
  if (!raw) return nullptr;
  *static_cast<std::size_t*>(raw) = index;
  s_InUse.fetch_add(1, std::memory_order_relaxed);
  return static_cast<char*>(raw) + k_Header;
}

void Release(void* i_Memory) {
  if (!i_Memory) return;
  void* raw = static_cast<char*>(i_Memory) - k_Header;
  const std::size_t index = *static_cast<std::size_t*>(raw);
  s_InUse.fetch_sub(1, std::memory_order_relaxed);
  if (index == k_Unpooled) {
    std::free(raw);
    return;
  }
  const std::lock_guard lock(s_Lock);
  auto* block = static_cast<FreeBlock*>(raw);
  block->next = s_Free[index];
  s_Free[index] = block;
}

}  // namespace

void Install() {
  static std::once_flag s_Installed;
  std::call_once(s_Installed, [] { btAlignedAllocSetCustom(&Allocate, &Release); });
}

std::size_t BlocksInUse() { return s_InUse.load(std::memory_order_relaxed); }

}  // namespace Engine::BulletHeap
