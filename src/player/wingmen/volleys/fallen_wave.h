#pragma once

#include "player/projectiles/enemy_queue.h"
#include "player/wingmen/bullets/fallen_bullet.h"
#include "player/wingmen/volleys/base_wave.h"

/// Knights that rise from below the screen one by one, each after the next nearest enemy.
class FallenWave : public WaveOf<FallenBullet> {
 public:
  static constexpr int kLaunchPoints = 30;

  int numFallen = 10;

  /// The charge goes on after its wingman has left. Times are seconds.
  void Shoot(float damage, float speedFallen, float timeSpawnFallen, float timeFollowTarget);
  /// None when there are no enemies.
  Ref<SceneObject> GetEnemyLife() { return lstEnemy.Next(); }

 private:
  void Validate(Validator& validator) const override;
  Routine Charge(float damage, float speedFallen, float timeSpawnFallen, float timeFollowTarget);

  EnemyQueue lstEnemy;
};
