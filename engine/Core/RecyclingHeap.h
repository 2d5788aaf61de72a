#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

namespace Engine {

// A heap over free lists by size class: a released block waits for the next request of its class
// instead of going back to the C heap, so a library that keeps making and dropping buffers of the
// same sizes allocates nothing once it has been through its busiest moment. Classes run in
// 16-byte steps to 1 KB, then in powers of two; blocks above the heap's largest pooled size come
// from the C heap and go back to it. Blocks are 16-byte aligned. Thread-safe.
class RecyclingHeap {
 public:
  static constexpr std::size_t k_MaxPooled = 64 * 1024;

  // i_LargestPooled is capped at k_MaxPooled.
  explicit RecyclingHeap(std::size_t i_LargestPooled);
  ~RecyclingHeap();
  RecyclingHeap(const RecyclingHeap&) = delete;
  RecyclingHeap& operator=(const RecyclingHeap&) = delete;

  void* Allocate(std::size_t i_Size);
  void Release(void* i_Block);
  // Kept when it still holds i_Size bytes, else moved to a new block; null on failure, the old
  // block then left as it was.
  void* Resize(void* i_Block, std::size_t i_Size);
  // The bytes a block can hold: at least what was asked for.
  static std::size_t Capacity(const void* i_Block);
  // What a request of i_Size bytes is given.
  std::size_t RoundUp(std::size_t i_Size) const;

  std::size_t BlocksInUse() const { return m_InUse.load(std::memory_order_relaxed); }

 private:
  static constexpr std::size_t k_Step = 16;
  static constexpr std::size_t k_SteppedUpTo = 1024;
  static constexpr std::size_t k_SteppedClasses = k_SteppedUpTo / k_Step;
  static constexpr std::size_t k_Classes = k_SteppedClasses + 6;  // 2, 4, ... 64 KB
  static constexpr std::size_t k_Unpooled = k_Classes;

  struct FreeBlock {
    FreeBlock* next;
  };

  std::size_t ClassOf(std::size_t i_Size) const;
  static std::size_t ClassCapacity(std::size_t i_Class);

  std::size_t m_LargestPooled;
  std::mutex m_Lock;
  std::array<FreeBlock*, k_Classes> m_Free{};
  std::atomic<std::size_t> m_InUse{0};
};

}  // namespace Engine
