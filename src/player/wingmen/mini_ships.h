// The seven wingmen. Each has its own volley, and a skill that changes it. Cooldowns are in seconds, and
// `percentTakeDamage` is the damage of a skill's shot, in percent of the wingman's damage a second.
#pragma once

#include "player/projectiles/enemy_queue.h"
#include "player/wingmen/base_mini_ship.h"
#include "player/wingmen/volleys/fallen_wave.h"
#include "player/wingmen/volleys/muzzle_waves.h"
#include "player/wingmen/volleys/pattern_waves.h"

/// Its shots may set their target burning.
class MiniShip1 : public BaseMiniShip {
 public:
  Ref<LavaWave> normalAttack;
  float percentTakeDamage = 80, timeCoolDownLava = 0;

 private:
  void Fire() override;
};

/// Machine guns, which also charge the plasma field.
class MiniShip2 : public BaseMiniShip {
  void Validate(Validator& validator) const override;
  void Fire() override;
};

/// A turret that aims at the nearest enemy, and may stun it.
class MiniShip3 : public BaseMiniShip {
 public:
  Ref<MindBlowWave> normalAttack;
  float percentTakeDamage = 80, timeCoolDownMindBlow = 0;
  Ref<Node> gunBarrel;  // its muzzle is on its down side

 private:
  void ShootHandle() override;
  float Interval() const override { return data->speedAttack(); }
  void Fire() override;

  EnemyQueue targets;
};

/// Lightning may leap from what it hits.
class MiniShip4 : public BaseMiniShip {
 public:
  Ref<ChainLightingWave> normalAttack;
  float percentTakeDamage = 80, percentDameLaser = 50;
  float rangerLaser = 5;  // kept with its record; how far a chain leaps is the chain's own `rangeLaser`

 private:
  void Fire() override;
};

/// Its shots may turn an enemy into a coin.
class MiniShip5 : public BaseMiniShip {
 public:
  Ref<GoldenWave> normalAttack;
  int CoinValue = 100;
  float timeCoolDownGolden = 0;

 private:
  void Fire() override;
};

/// Three lasers, and now and then a charge of knights.
class MiniShip6 : public BaseMiniShip {
 public:
  Ref<FallenController> fallenController;
  Ref<FallenWave> fallenWave;
  float speedBullet = 5, totalTimeSpawn = 3, timeFollowFallen = 3.5f;  // of the knights
  float timeCoolDownGolden = 0;

  void Init(SidePosPlayer side) override;

 private:
  void Fire() override;
};

/// Piercing shots, and now and then a great blade, for which it holds its fire.
class MiniShip7 : public BaseMiniShip {
 public:
  Ref<KorvastrandWave> normalAttack;
  float percentTakeDamage = 80;

  void Init(SidePosPlayer side) override;

 private:
  void ShootHandle() override;
  float Interval() const override { return data->speedAttack(); }
  void Fire() override;
};
