#pragma once

#include "enemies/guns/fan_gun.h"

/// The usual gun. It aims each bullet afresh, has a sound, and keeps its bullets in the level's container.
class CustomShootBullet : public FanGun {
 public:
  float delayAnimShoot = 0;            // seconds before each volley
  float bulletSpeedStart = 1;          // exactly 1 keeps the bullet's own speed
  bool useTransformDirection = false;  // unless aiming, the fan follows the gun's up
  Optional<AudioClip> audioShoot;
  bool isPlaySingle = false;  // the sound cuts off the last shot's

  /// One volley, in place of whatever it was firing.
  void ShootOnce();
  void StopShoot() override;
  /// One bullet, outside any volley.
  void ManualShoot(Vec2 spawnPos, Vec2 shootDirection) { ShootBullet(spawnPos, shootDirection); }
  void ShootBullet(Vec2 spawnPos, Vec2 shootDirection) override;
  /// Asked once for each bullet.
  virtual Vec3 SpawnPos() { return Position(); }

  void Validate(Validator& validator) const override;

 private:
  Routine Run() override;
  void BeginWave() override {}
  Vec2 NextMuzzle() override;

  bool isShootOnce = false;
};

/// Draws a new `bulletDelay` at every shot.
class CustomShootBulletRandomTime : public CustomShootBullet {
 public:
  float minTime = 0, maxTime = 1;  // seconds
  bool isRandomTimeFirst = false;  // also before the first
  bool isMoveRandom = false;       // the gun hops at each shot

  void OnShoot() override;

 private:
  void OnEnable() override;

  Tween hop_;
};

/// Its companions fire each bullet too, in the same direction, each from its own place.
class CustomMultiShoot : public CustomShootBullet {
 public:
  std::vector<Ref<CustomShootBullet>> listCustomShoot;

  void ShootBullet(Vec2 spawnPos, Vec2 shootDirection) override;
};
