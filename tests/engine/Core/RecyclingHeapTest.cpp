/*
 * Checks that a heap rounds requests up to size classes, reuses released blocks within a class and
 * moves content only when a block is outgrown. Both tests end by confirming that no block is still
 * counted as in use.
 */
#include "engine/Core/RecyclingHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

TEST(RecyclingHeap, BlocksHoldWhatWasAskedAndAReleasedOneServesTheNextOfItsClass) {
  RecyclingHeap heap(RecyclingHeap::k_MaxPooled);
  struct Case {
    std::size_t size;
    std::size_t capacity;
  };
  // Both sides of each kind of class boundary, and a block too large to pool.
  for (const Case& c : {Case{0, 16}, Case{16, 16}, Case{17, 32}, Case{1024, 1024}, Case{1025, 2048},
                        Case{4096, 4096}, Case{4097, 8192}, Case{65536, 65536}, Case{65537, 65537}}) {
    SCOPED_TRACE(c.size);
    void* block = heap.Allocate(c.size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
    EXPECT_EQ(RecyclingHeap::Capacity(block), c.capacity);
    EXPECT_EQ(heap.RoundUp(c.size), c.capacity);
    // Writes the full reported capacity, not just the size asked for, so a capacity larger than
    // the real block would corrupt memory.
    std::memset(block, 0xAB, c.capacity);
    heap.Release(block);
    void* again = heap.Allocate(c.capacity);
    if (c.capacity <= RecyclingHeap::k_MaxPooled) {
      EXPECT_EQ(again, block);
    }
    heap.Release(again);
  }
  EXPECT_EQ(heap.BlocksInUse(), 0u);
}

TEST(RecyclingHeap, ResizeKeepsTheBlockWhileItFitsAndMovesTheContentWhenNot) {
  RecyclingHeap heap(1024);
  auto* block = static_cast<char*>(heap.Allocate(20));
  // The text is 19 characters plus its terminator, exactly 20 bytes, so the later string
  // comparison also proves the terminator was moved.
  std::memcpy(block, "recycled bytes kept", 20);
  EXPECT_EQ(heap.Resize(block, 32), block);
  auto* grown = static_cast<char*>(heap.Resize(block, 3000));  // past this heap's largest class
  ASSERT_NE(grown, nullptr);
  EXPECT_STREQ(grown, "recycled bytes kept");
  EXPECT_EQ(RecyclingHeap::Capacity(grown), 3000u);
  // Still one block, because Resize released the old one itself.
  EXPECT_EQ(heap.BlocksInUse(), 1u);
  heap.Release(grown);
  EXPECT_EQ(heap.BlocksInUse(), 0u);
}

}  // namespace
}  // namespace Engine
