#pragma once

#include "enemies/guns/boss_custom_shoot.h"

class BaseBulletCustom;

/// Fires volleys until it is stopped. A volley is split into waves, and each wave is a fan.
/// A gun's angles are degrees clockwise from straight up: 90 is right and 180 is down.
class FanGun : public BossCustomShoot {
 public:
  TemplateOf<BaseBulletCustom> prefabBullet;
  int bulletNumber = 15;  // in a volley
  int waveNumber = 3;
  float bulletDelay = 0;  // seconds between the bullets of a wave
  float waveDelay = 0.2f;
  float delayPerShoot = 0;  // seconds between volleys
  float startAngle = 180;   // the fan's middle; aiming overwrites it
  float wideAngle = 0;
  bool chaosAngle = false;  // anywhere in the fan, not in even slots
  bool waveAiming = false;
  Optional<Node> tartget;  // the ship, unless set

  /// Does nothing while it is shooting.
  void Shoot() override;
  void StopShoot() override;
  virtual Vec2 CalculateDirection(int bulletIndexOnWave, int totalBulletOnWave);
  virtual void ShootBullet(Vec2 spawnPos, Vec2 shootDirection);
  virtual Ref<BaseBulletCustom> SpawnBullet(Vec2 spawnPos);
  virtual void OnShoot() { OnGunShoot(); }

  void OnDisable() override { isShooting = false; }
  void Validate(Validator& validator) const override;

 protected:
  /// All that happens between `Shoot` and `StopShoot`.
  virtual Routine Run() = 0;
  /// Its waves, with the pauses between them.
  Routine Volley();
  /// These aim once a wave and fire from the gun.
  virtual void BeginWave();
  virtual Vec2 NextMuzzle() { return Position(); }
  void AimFrom(Vec2 muzzle);
  void AimAlong(Vec2 direction);

 private:
  Task run_;
};
