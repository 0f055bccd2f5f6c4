// Blocks are sorted into classes of 16 bytes up to 1 KiB; a free block holds the link to the next free one of its
// class. Larger blocks come from the system each time. The game runs on one thread, and so does this.
#include "platform/base/recycler.h"

#include <new>

namespace {

constexpr size_t kGrain = 16, kLargest = 1024;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeeps = false;
#else
constexpr bool kKeeps = true;
#endif
#else
constexpr bool kKeeps = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* kept[kLargest / kGrain + 1];  // by class; plain pointers, so nothing here is destroyed at exit

size_t ClassOf(size_t bytes) { return bytes ? (bytes + kGrain - 1) / kGrain : 1; }

}  // namespace

void* Recycler::Take(size_t bytes) {
  if (!kKeeps || bytes > kLargest) return ::operator new(bytes);
  size_t kind = ClassOf(bytes);
  if (FreeBlock* block = kept[kind]) {
    kept[kind] = block->next;
    return block;
  }
  return ::operator new(kind * kGrain);
}

void Recycler::Give(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (!kKeeps || bytes > kLargest) return ::operator delete(block);
  size_t kind = ClassOf(bytes);
  kept[kind] = new (block) FreeBlock{kept[kind]};
}
