/*
 * Scatters the muzzle over a box, one draw for each bullet. `SpawnPos` replaces only the axes that
 * `randomType` names and leaves the others at the gun's position.
 */
#include "enemies/guns/random_pos_custom_shoot.h"

#include "enemies/bullets/base_bullet_custom.h"

COMPONENT(RandomPosCustomShoot, CustomShootBullet, randomType, rangeRandomPosX, rangeRandomPosY, devideX, devideY,
          randomIndexX, randomIndexY);
COMPONENT(RPosRLookCenterCShoot, RandomPosCustomShoot);

namespace {

// Never stays in the same band when there are several. Over 0 to 4 in 4 bands, drawing band 1
// again moves on to band 2, a point from 2 to 3. Without `atRandom` that step happens each time,
// wrapping at the end.
float InNextBand(Vec2 range, int bands, bool atRandom, int& band) {
  int drawn = atRandom ? Random::Range(0, bands) : band;
  band = (drawn == band ? drawn + 1 : drawn) % bands;
  float width = (range.y - range.x) / bands;
  return range.x + width * (band + Random::Range(0.f, 1.f));
}

float Middle(Vec2 range) { return (range.x + range.y) / 2; }

/// 0 in the middle of the range and 1 at its ends.
float Outwardness(float value, Vec2 range) {
  return InverseLerp(Middle(range), value > Middle(range) ? range.y : range.x, value);
}

}  // namespace

void RandomPosCustomShoot::Validate(Validator& validator) const {
  CustomShootBullet::Validate(validator);
  validator.Require(devideX > 0 && devideY > 0, "an axis has at least one band");
}

Vec3 RandomPosCustomShoot::SpawnPos() {
  auto is = [&](RandomType one, RandomType other) { return randomType == one || randomType == other; };
  using enum RandomType;
  Vec3 at = Position();
  if (is(RandomX, RandomXY)) at.x = Random::Range(rangeRandomPosX.x, rangeRandomPosX.y);
  if (is(RandomY, RandomXY)) at.y = Random::Range(rangeRandomPosY.x, rangeRandomPosY.y);
  if (is(RandomDevideX, RandomDevideXY)) at.x = InNextBand(rangeRandomPosX, devideX, randomIndexX, currentIndexX);
  if (is(RandomDevideY, RandomDevideXY)) at.y = InNextBand(rangeRandomPosY, devideY, randomIndexY, currentIndexY);
  return at;
}

void RPosRLookCenterCShoot::ShootBullet(Vec2 spawnPos, Vec2) {
  float x = 180 * Outwardness(spawnPos.x, rangeRandomPosX), y = 180 * Outwardness(spawnPos.y, rangeRandomPosY);
  // From the middle of the box the spread is 180, any direction at all. From the middle of a side
  // it is (360 - 180 + 90) / 2 = 135, and from a corner 45.
  float spread = (360 - x - y + std::max({x - 90, y - 90, 0.f})) / 2;  // degrees to either side

  Ref bullet = SpawnBullet(spawnPos);
  // The direction passed in is ignored: the bullet is turned to the middle, swung off by the
  // spread and sent along its own up.
  bullet->SetUp(Vec2(Middle(rangeRandomPosX), Middle(rangeRandomPosY)) - spawnPos);
  bullet->Rotate({0, 0, Random::Range(-spread, spread)});
  bullet->Shoot(bullet->Up());
}
