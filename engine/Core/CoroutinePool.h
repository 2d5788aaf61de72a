#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <vector>

namespace Engine {

// Where routine frames and their scheduler records live. Requests up to k_BlockSize bytes share
// one block size and a free list, so the memory of ended routines serves the next ones, and room
// reserved up front lets that many start at once without touching the heap. Larger requests go to
// a pool of their own. Thread-safe.
class CoroutinePool final : public std::pmr::memory_resource {
 public:
  static constexpr std::size_t k_BlockSize = 256;

  // The pool of every world's routines.
  static CoroutinePool& Shared();

  CoroutinePool() = default;
  CoroutinePool(const CoroutinePool&) = delete;
  CoroutinePool& operator=(const CoroutinePool&) = delete;

  // Makes the blocks in use and free together at least i_Blocks.
  void Reserve(std::size_t i_Blocks);
  std::size_t Capacity() const;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };

  void* do_allocate(std::size_t i_Bytes, std::size_t i_Alignment) override;
  void do_deallocate(void* i_Block, std::size_t i_Bytes, std::size_t i_Alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& i_Other) const noexcept override {
    return this == &i_Other;
  }
  static bool FitsBlock(std::size_t i_Bytes, std::size_t i_Alignment);
  void Grow(std::size_t i_Blocks);

  mutable std::mutex m_Mutex;
  FreeBlock* m_Free = nullptr;
  // Blocks of the newest chunk not yet handed out: carved on first use, so reserved pages stay
  // untouched until a routine needs them.
  std::byte* m_Unused = nullptr;
  std::size_t m_UnusedBlocks = 0;
  std::size_t m_Capacity = 0;
  std::vector<std::unique_ptr<std::byte[]>> m_Chunks;
  std::pmr::unsynchronized_pool_resource m_Large;
};

}  // namespace Engine
