#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/base/math.h"

/// The game's one source of chance. The same seed gives the same draws on every machine.
namespace Random {

void Seed(uint64_t seed);
/// From `min` up to but without `top`; `min` when that range is empty.
int Range(int min, int top);
/// Between the two, both included, in either order.
float Range(float a, float b);
Vec2 InsideUnitCircle();
/// An index below `count` other than `last`, where there are two or more: a draw of `last` takes the next one.
int IndexBesides(int count, int last);

/// A generator of its own, for draws that must leave the one source's sequence as it is.
class Source {
 public:
  explicit Source(uint64_t seed) : generator_(seed) {}
  void Seed(uint64_t seed) { generator_.seed(seed); }
  /// As `Random::Range`.
  int Range(int min, int top);

 private:
  std::mt19937_64 generator_;
};

/// Any one item of a list. Throws if it is empty.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
