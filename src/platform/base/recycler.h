#pragma once

#include <cstddef>

/// Memory for the small objects that come and go every frame (tweens, routines and their frames). A block
/// given back is kept for the next one of its size, so a steady frame asks the system for none. Under the address
/// sanitizer each block goes back to the system at once, so that a use after free is still caught.
namespace Recycler {
void* Take(size_t bytes);
void Give(void* block, size_t bytes) noexcept;

/// Whole cache lines, for the nodes and components that the passes of a frame walk by the thousand. Fresh blocks of
/// one size are carved side by side from large pieces, so that objects made one after another lie one after another
/// and a pass over them in that order reads memory in order. Kept like the small blocks.
void* TakeLines(size_t bytes);
void GiveLines(void* block, size_t bytes) noexcept;
}  // namespace Recycler

/// A base that gives a class, and those derived from it, its memory from the recycler.
struct Recycled {
  static void* operator new(size_t bytes) { return Recycler::Take(bytes); }
  static void operator delete(void* block, size_t bytes) noexcept { Recycler::Give(block, bytes); }
};

/// An allocator over the recycler, for `std::allocate_shared`.
template <class T>
struct Recycling {
  using value_type = T;
  Recycling() = default;
  template <class U>
  Recycling(const Recycling<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(Recycler::Take(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { Recycler::Give(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Recycling<U>&) const {
    return true;
  }
};
