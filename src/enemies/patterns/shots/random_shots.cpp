/*
 * Sprays bullets at random angles, speeds or moments drawn from the ranges of `TrelScatterShot`.
 * `TrelRandomShot` spreads its bullets over one arc, and the spirals add jitter to a turning
 * angle, one bullet for each arm in a round.
 */
#include "enemies/patterns/shots/random_shots.h"

#include <numeric>

COMPONENT(TrelScatterShot, TrelTimedShot, _RandomRangeSize, _RandomSpeedMin, _RandomSpeedMax, _RandomDelayMin,
          _RandomDelayMax);
COMPONENT(TrelRandomShot, TrelScatterShot, _RandomCenterAngle, _EvenlyDistribute);
COMPONENT(TrelRandomSpiralShot, TrelScatterShot, _StartAngle, _ShiftAngle);
COMPONENT(TrelRandomSpiralMultiShot, TrelRandomSpiralShot, _SpiralWayNum);

const char* TrelScatterShot::Problem() const {
  if (!HasRanges()) return "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set.";
  return PrefabProblem();
}

Routine TrelScatterShot::RandomWait() const {
  // A negative minimum turns the random delay off.
  return TrelUtil::WaitForSeconds(_RandomDelayMin >= 0 ? Random::Range(_RandomDelayMin, _RandomDelayMax) : 0);
}

Routine TrelRandomShot::Pattern() {
  std::vector<int> bag(_BulletNum);
  std::iota(bag.begin(), bag.end(), 0);
  int perQuarter = std::max(1, _BulletNum / 4);
  while (!bag.empty()) {
    auto drawn = bag.begin() + Random::Range(0, static_cast<int>(bag.size()));
    float across = Random::Range(0.f, 1.f);
    // The number drawn picks the quarter: of 20 bullets, number 7 gives 7 / 5 = 1, the second
    // quarter. The cap at 3 puts the remainder of an uneven count in the last quarter, and
    // `perQuarter` is at least 1 so that fewer than 4 bullets do not divide by 0.
    if (_EvenlyDistribute) across = (std::min(3, *drawn / perQuarter) + across) / 4;
    bag.erase(drawn);
    Fire(RandomSpeed(), _RandomCenterAngle + _RandomRangeSize * (across - 0.5f));
    if (!bag.empty()) co_await RandomWait();
  }
}

Routine TrelRandomSpiralShot::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    int round = i / Arms(), arm = i % Arms();
    if (round > 0 && arm == 0) co_await RandomWait();
    // Drawn for each bullet, so the error does not build up along the spiral; a range of 30 gives
    // up to 15 degrees either way.
    float jitter = Random::Range(-_RandomRangeSize / 2, _RandomRangeSize / 2);
    Fire(NextSpeed(), SpiralAngle(round, arm, Arms()) + jitter);
  }
}

const char* TrelRandomSpiralMultiShot::Problem() const {
  if (HasRanges() && _SpiralWayNum > 0) return PrefabProblem();
  return "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum is not set.";
}
