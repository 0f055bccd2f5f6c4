/*
 * Draws numbers from one shared generator, so the order of calls decides what each gets; a
 * `Source` makes the same integer draw from its own.
 */
#include "platform/base/random.h"

namespace {

std::mt19937_64 generator;

int Draw(std::mt19937_64& from, int min, int top) {
  // An empty range leaves the generator's sequence where it was.
  if (top <= min) return min;
  // The width is taken in 64 bits, as from `INT_MIN` to `INT_MAX` it overflows an int.
  return static_cast<int>(min + static_cast<int64_t>(from() % (static_cast<int64_t>(top) - min)));
}

}  // namespace

void Random::Seed(uint64_t seed) { generator.seed(seed); }

int Random::Range(int min, int top) { return Draw(generator, min, top); }

int Random::Source::Range(int min, int top) { return Draw(generator_, min, top); }

float Random::Range(float a, float b) {
  constexpr uint64_t kSteps = (1 << 24) - 1;
  double t = static_cast<double>(generator() >> 40) / kSteps;
  return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

Vec2 Random::InsideUnitCircle() {
  // Without the square root the points would crowd around the centre.
  float radius = std::sqrt(Range(0.f, 1.f));
  return Rotated({radius, 0}, Range(0.f, 360.f));
}

int Random::IndexBesides(int count, int last) {
  int pick = Range(0, count);
  if (pick == last) pick = pick + 1 < count ? pick + 1 : 0;
  return pick;
}
