#pragma once

#include <cstddef>

namespace Engine::BulletHeap {

// Routes Bullet's allocations through free lists: a released block of up to k_LargestPooled
// bytes waits, by size, for the next request of that size instead of going back to the C heap.
// Bullet makes and drops broadphase proxies and tree nodes as objects move, stop and change
// shape; once a world has been through its busiest moment it allocates nothing more. Installed
// once for the process, before the first world is made.
inline constexpr std::size_t k_LargestPooled = 1024;

void Install();

// Blocks handed out and not released (for tests).
std::size_t BlocksInUse();

}  // namespace Engine::BulletHeap
