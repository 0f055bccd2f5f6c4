#pragma once

#include <benchmark/benchmark.h>

#include "platform/engine.h"

/// Opens the engine, once, and leaves the scene empty.
void BeginScene();

/// Runs `frame` until it is steady, then times it and counts what it allocates.
void MeasureFrames(benchmark::State& state, const std::function<void()>& frame);

/// Where the discs of a storm are and how they fly.
struct Disc {
  enum Side { kShip, kEnemyBullet, kEnemy, kPlayerBullet } side;
  Vec2 position, velocity;
  float radius;
};
/// `bullets` enemy bullets against one ship, and a tenth as many player bullets against 50 enemies.
std::vector<Disc> StormOf(int bullets);

inline Vec2 WrappedRoundField(Vec2 point) {
  constexpr Vec2 kHalf{2.8125f, 5};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(point[axis]) > kHalf[axis]) point[axis] -= std::copysign(2 * kHalf[axis], point[axis]);
  }
  return point;
}
