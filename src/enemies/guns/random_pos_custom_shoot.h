#pragma once

#include "enemies/guns/custom_shoot_bullet.h"

/// Each bullet starts at a random point of a box in the world. A divided axis takes one band of the box at a time.
class RandomPosCustomShoot : public CustomShootBullet {
 public:
  NESTED_ENUM(RandomType, None, RandomX, RandomDevideX, RandomY, RandomDevideY, RandomXY, RandomDevideXY);

  RandomType randomType = RandomType::None;
  Vec2 rangeRandomPosX{0}, rangeRandomPosY{0};    // least and most
  int devideX = 1, devideY = 1;                   // bands
  bool randomIndexX = true, randomIndexY = true;  // any other band next, not the one beside

  Vec3 SpawnPos() override;
  void Validate(Validator& validator) const override;

 private:
  int currentIndexX = 0, currentIndexY = 0;
};

/// Its bullets fly roughly towards the middle of the box, the more surely the nearer to an edge they start.
class RPosRLookCenterCShoot : public RandomPosCustomShoot {
 public:
  void ShootBullet(Vec2 spawnPos, Vec2 shootDirection) override;
};
