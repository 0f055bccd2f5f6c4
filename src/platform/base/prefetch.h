#pragma once

#include <cstddef>
#include <cstdint>

/// The passes over every collider, drawable and updated component of a frame reach each object through a pointer,
/// in the order enabled, which with pooled objects is not the order in memory. Once the objects outgrow the cache
/// each one is a wait; asking for the ones a few places ahead lets those waits overlap.
namespace Prefetch {

/// How many places ahead a pass asks: enough to cover a load from memory, few enough to stay in the cache.
inline constexpr size_t kAhead = 16;

/// Enough of a component for the hooks that enabling, disabling or touching it runs: the first three lines, which hold
/// all of most of the game's.
inline constexpr size_t kComponentBytes = 192;

/// Starts loading the cache lines of `bytes` from `start`. A hint only: it reads nothing, so the object may be gone.
inline void Lines(const void* start, size_t bytes) {
  constexpr uintptr_t kLine = 64;
  auto first = reinterpret_cast<uintptr_t>(start) & ~(kLine - 1), end = reinterpret_cast<uintptr_t>(start) + bytes;
  for (uintptr_t line = first; line < end; line += kLine) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace Prefetch
