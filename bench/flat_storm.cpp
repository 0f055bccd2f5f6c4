// The storm's frame written as plain arrays, with no nodes, components or hooks: the floor that `storm` is held
// against. It moves and wraps the same discs, tests the same pairs of sides by their bounds and then by their circles,
// and finds which pairs have begun to touch by merging the frame's sorted pairs with the last frame's, as the engine
// does; `hooks` counts an entry for each side, as `storm` does.
#include "bench_support.h"

namespace {

/// The discs of one side, an array a field.
struct Discs {
  std::vector<float> x, y, dx, dy, radius;
  std::vector<uint32_t> serial;  // the order made, which orders the pairs

  void Add(const Disc& disc, float delta, uint32_t serialOf) {
    x.push_back(disc.position.x);
    y.push_back(disc.position.y);
    dx.push_back(disc.velocity.x * delta);
    dy.push_back(disc.velocity.y * delta);
    radius.push_back(disc.radius);
    serial.push_back(serialOf);
  }
  void Move() {
    constexpr float kHalfX = 2.8125f, kHalfY = 5;
    for (size_t i = 0; i < x.size(); ++i) {
      float nextX = x[i] + dx[i], nextY = y[i] + dy[i];
      x[i] = std::abs(nextX) > kHalfX ? nextX - std::copysign(2 * kHalfX, nextX) : nextX;
      y[i] = std::abs(nextY) > kHalfY ? nextY - std::copysign(2 * kHalfY, nextY) : nextY;
    }
  }
};

struct FlatStorm {
  Discs sides[4];
  std::vector<uint64_t> touching, touchedBefore;  // the older serial in the high half
  int64_t entered = 0;

  /// The few against the many, as the engine compares a short layer against a long one: a block of bounds tests at a
  /// time, which the compiler does several at once, and the circles only of the blocks where one passed.
  void Compare(const Discs& few, const Discs& many) {
    constexpr size_t kBlock = 32;
    for (size_t i = 0; i < few.x.size(); ++i) {
      float x = few.x[i], y = few.y[i], r = few.radius[i];
      auto near = [&](size_t j) {
        float reach = r + many.radius[j];
        return int{std::abs(many.x[j] - x) <= reach} & int{std::abs(many.y[j] - y) <= reach};
      };
      for (size_t first = 0; first < many.x.size(); first += kBlock) {
        size_t end = std::min(first + kBlock, many.x.size());
        int nearCount = 0;
        for (size_t j = first; j < end; ++j) nearCount += near(j);
        for (size_t j = first; nearCount > 0; ++j) {
          if (!near(j)) continue;
          --nearCount;
          float ax = many.x[j] - x, ay = many.y[j] - y, reach = r + many.radius[j];
          if (ax * ax + ay * ay > reach * reach) continue;
          uint64_t older = std::min(few.serial[i], many.serial[j]), newer = std::max(few.serial[i], many.serial[j]);
          touching.push_back(older << 32 | newer);
        }
      }
    }
  }

  void Frame() {
    for (Discs& side : sides) side.Move();
    touching.swap(touchedBefore);
    touching.clear();
    Compare(sides[Disc::kShip], sides[Disc::kEnemyBullet]);
    Compare(sides[Disc::kEnemy], sides[Disc::kPlayerBullet]);
    std::ranges::sort(touching);
    auto old = touchedBefore.begin();
    for (uint64_t pair : touching) {
      while (old != touchedBefore.end() && *old < pair) ++old;
      bool stays = old != touchedBefore.end() && *old == pair;
      old += stays;
      entered += stays ? 0 : 2;
    }
  }
};

void flat_storm(benchmark::State& state) {
  FlatStorm storm;
  uint32_t serial = 0;
  for (const Disc& disc : StormOf(static_cast<int>(state.range(0)))) {
    storm.sides[disc.side].Add(disc, static_cast<float>(Time::kFrame), ++serial);
  }
  MeasureFrames(state, [&] {
    storm.entered = 0;
    storm.Frame();
  });
  state.counters["hooks"] = static_cast<double>(storm.entered);
}

}  // namespace

BENCHMARK(flat_storm)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
