#include "bench_support.h"
#include "core/patterns/simple_pool.h"

namespace {

/// One iteration takes a six-node effect from its pool and puts it back.
void spawn(benchmark::State& state) {
  BeginScene();
  Template effect = Template::Load("templates/effects/explosion");
  SimplePool::Preload(effect, 1);
  int spawned = 0;
  MeasureFrames(state, [&] {
    Ref node = SimplePool::Spawn(effect);
    if (++spawned % 100 == 0) Engine::Step();
    SimplePool::Despawn(node);
  });
}

/// The same with no pool.
void instantiate(benchmark::State& state) {
  BeginScene();
  Template effect = Template::Load("templates/effects/explosion");
  int made = 0;
  MeasureFrames(state, [&] {
    Instantiate(effect)->Destroy();
    if (++made % 100 == 0) Engine::Step();
  });
}

}  // namespace

BENCHMARK(spawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(instantiate)->Unit(benchmark::kMicrosecond);
