/*
 * Replaces the program's global new and delete so that allocations can be counted, opens the
 * engine on a throwaway data folder, and builds a repeatable set of discs. MeasureFrames reads the
 * counter around each timed frame, so a frame's allocations are reported beside its time.
 */
#include "bench_support.h"

#include <filesystem>

#include "platform/scene/lifecycle.h"

namespace {
size_t allocations = 0;
}

void* operator new(size_t size) {
  ++allocations;
  void* memory = std::malloc(size);
  return memory ? memory : throw std::bad_alloc();
}
void* operator new(size_t size, std::align_val_t alignment) {
  ++allocations;
  auto bytes = static_cast<size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment, so 40 bytes at 32 become 64.
  void* memory = std::aligned_alloc(bytes, (size + bytes - 1) / bytes * bytes);
  return memory ? memory : throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }

void BeginScene() {
  static struct OpenEngine {
    // mkdtemp writes the real name over the X's in this very string, which is how the destructor
    // knows what to remove.
    std::string folder = std::filesystem::temp_directory_path() / "drevalon-bench-XXXXXX";
    OpenEngine() { Engine::Open({.dataFolder = mkdtemp(folder.data())}); }
    ~OpenEngine() {
      Engine::Close();
      std::filesystem::remove_all(folder);
    }
  } engine;
  Lifecycle::DestroyScene(/*all=*/true);
}

void MeasureFrames(benchmark::State& state, const std::function<void()>& frame) {
  for (int i = 0; i < 300; ++i) frame();
  size_t allocated = 0;
  for (auto _ : state) {
    size_t before = allocations;
    frame();
    allocated += allocations - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocated), benchmark::Counter::kAvgIterations};
}

std::vector<Disc> StormOf(int bullets) {
  // The fixed seed gives each benchmark the same storm.
  Random::Seed(1);
  auto anywhere = [] { return Vec2{Random::Range(-2.8f, 2.8f), Random::Range(-5.f, 5.f)}; };
  std::vector<Disc> discs{{Disc::kShip, {0, -3.5f}, {}, 0.12f}};
  // Five rows of ten: disc 37 is column 7 of row 3, at (1.375, 1.9).
  for (int i = 0; i < 50; ++i) discs.push_back({Disc::kEnemy, {i % 10 * 0.55f - 2.475f, 4 - i / 10 * 0.7f}, {}, 0.25f});
  for (int i = 0; i < bullets; ++i) {
    discs.push_back({Disc::kEnemyBullet, anywhere(), Rotated({0, 3}, Random::Range(0.f, 360.f)), 0.08f});
  }
  for (int i = 0; i < bullets / 10; ++i) discs.push_back({Disc::kPlayerBullet, anywhere(), {0, 12}, 0.08f});
  return discs;
}
