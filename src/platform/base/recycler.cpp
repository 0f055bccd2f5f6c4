// Blocks are sorted into classes of 16 bytes up to 1 KiB, and lines into classes of 64 bytes up to 2 KiB; a free block
// holds the link to the next free one of its class. Larger blocks come from the system each time. The game runs on one
// thread, and so does this.
#include "platform/base/recycler.h"

#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr size_t kGrain = 16, kLargest = 1024;
constexpr size_t kLine = 64, kLargestLines = 2048, kPiece = 64 * 1024, kArena = 2 * 1024 * 1024;
constexpr std::align_val_t kLineAlignment{kLine};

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
FreeBlock* keptLines[kLargestLines / kLine + 1];
struct Piece {
  char *next = nullptr, *end = nullptr;
};
Piece pieces[kLargestLines / kLine + 1];  // the one each class of lines is carving

/// Pieces are cut from arenas of one large page each where the system offers them: thousands of bullets spread over
/// small pages cost a miss in the address cache nearly every time a pass reaches the next one.
char* NewPiece() {
  static char *next = nullptr, *end = nullptr;
  if (next == end) {
    next = static_cast<char*>(::operator new(kArena, std::align_val_t{kArena}));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(next, kArena, MADV_HUGEPAGE);  // before the first touch; a hint, so a refusal costs nothing
#endif
    end = next + kArena;
  }
  return std::exchange(next, next + kPiece);
}

size_t ClassOf(size_t bytes) { return bytes ? (bytes + kGrain - 1) / kGrain : 1; }
size_t LineClassOf(size_t bytes) { return bytes ? (bytes + kLine - 1) / kLine : 1; }

}  // namespace

void* Recycler::Take(size_t bytes) {
  if (!kKeeps || bytes > kLargest) return ::operator new(bytes);
  size_t kind = ClassOf(bytes);
  if (FreeBlock* block = kept[kind]) {
    kept[kind] = block->next;
    __builtin_prefetch(block->next);  // whose link the next one of this size reads, long given back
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

void* Recycler::TakeLines(size_t bytes) {
  if (!kKeeps || bytes > kLargestLines) return ::operator new(bytes, kLineAlignment);
  size_t kind = LineClassOf(bytes);
  if (FreeBlock* block = keptLines[kind]) {
    keptLines[kind] = block->next;
    __builtin_prefetch(block->next);
    return block;
  }
  Piece& piece = pieces[kind];
  size_t size = kind * kLine;
  if (piece.next + size > piece.end) {
    piece.next = NewPiece();
    piece.end = piece.next + kPiece / size * size;
  }
  return std::exchange(piece.next, piece.next + size);
}

void Recycler::GiveLines(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (!kKeeps || bytes > kLargestLines) return ::operator delete(block, kLineAlignment);
  size_t kind = LineClassOf(bytes);
  keptLines[kind] = new (block) FreeBlock{keptLines[kind]};
}
