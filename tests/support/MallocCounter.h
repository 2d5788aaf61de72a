#pragma once

// Counts every heap allocation of the program at malloc, whichever library makes it (the C++
// runtime, SDL, Bullet, SQLite, ...). Include it in exactly one source of a program: it replaces
// the C allocator's entry points and forwards them to glibc's own. Under AddressSanitizer, which
// owns the allocator, nothing is replaced and k_MallocCounted is false.

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

// Test sources of the sanitizer build are compiled without it and get POPFALL_UNDER_ASAN instead.
#if defined(POPFALL_UNDER_ASAN)
#elif defined(__SANITIZE_ADDRESS__)
#define POPFALL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POPFALL_UNDER_ASAN 1
#endif
#endif

namespace TestSupport {
#ifdef POPFALL_UNDER_ASAN
inline constexpr bool k_MallocCounted = false;
#else
inline constexpr bool k_MallocCounted = true;
#endif
inline std::atomic<std::size_t> g_MallocCalls{0};
inline std::size_t MallocCount() { return g_MallocCalls.load(std::memory_order_relaxed); }
inline void CountMalloc() { g_MallocCalls.fetch_add(1, std::memory_order_relaxed); }
}  // namespace TestSupport

#ifndef POPFALL_UNDER_ASAN
extern "C" {
void* malloc(std::size_t i_Size) noexcept {
  TestSupport::CountMalloc();
  return __libc_malloc(i_Size);
}
void* calloc(std::size_t i_Count, std::size_t i_Size) noexcept {
  TestSupport::CountMalloc();
  return __libc_calloc(i_Count, i_Size);
}
void* realloc(void* i_Ptr, std::size_t i_Size) noexcept {
  TestSupport::CountMalloc();
  return __libc_realloc(i_Ptr, i_Size);
}
void* memalign(std::size_t i_Alignment, std::size_t i_Size) noexcept {
  TestSupport::CountMalloc();
  return __libc_memalign(i_Alignment, i_Size);
}
void* aligned_alloc(std::size_t i_Alignment, std::size_t i_Size) noexcept {
  TestSupport::CountMalloc();
  return __libc_memalign(i_Alignment, i_Size);
}
int posix_memalign(void** o_Ptr, std::size_t i_Alignment, std::size_t i_Size) noexcept {
  TestSupport::CountMalloc();
  *o_Ptr = __libc_memalign(i_Alignment, i_Size);
  return *o_Ptr ? 0 : ENOMEM;
}
void free(void* i_Ptr) noexcept { __libc_free(i_Ptr); }
}
#endif
