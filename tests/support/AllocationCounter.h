#pragma once

// Counts heap allocations, to show what a warm loop allocates. Include it in exactly one source
// of a program: it replaces the global operator new and delete (so it is a header, never linked
// into programs that do not ask for it).

#include <cstddef>
#include <cstdlib>
#include <new>

// GCC takes the malloc/free pair inside the replaced operators for a mismatch once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace TestSupport {
inline std::size_t g_Allocations = 0;
inline std::size_t AllocationCount() { return g_Allocations; }
}  // namespace TestSupport

void* operator new(std::size_t i_Size) {
  ++TestSupport::g_Allocations;
  if (void* p = std::malloc(i_Size ? i_Size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* i_Ptr) noexcept { std::free(i_Ptr); }
void operator delete(void* i_Ptr, std::size_t) noexcept { std::free(i_Ptr); }
