// Boss 25, the Ember Wyvern: it glides in dark, lights up and lowers its two engine flames, and fires more bullets a
// volley the more it is hurt.
#pragma once

#include "bosses/framework/states/base_boss_state.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "level/waves/path_data.h"

class BaseBossFSM;
class CustomShootBullet;

/// Glides in along its path as a dark silhouette, lights up, lowers its flames and only then can be hurt.
class Boss25AppearState : public BaseBossState {
 public:
  std::string appearAnimation;
  MovePath movePath;
  Ref<Node> fireEngineLeft, fireEngineRight;
  float engineYPos = 0;       // the flames' local height at rest
  bool moveComplete = false;  // it has glided in
  Tween hurtTweener;

  void OnEnter() override;

  void CheckNames(const SkeletonCheck& check) const override { check.Animation(appearAnimation); }
  void Validate(Validator& validator) const override;

 private:
  Routine Enter();
  void Arrive();
};

/// One volley at a time from a random gun of its set, every `fireRate` seconds, with more bullets the weaker its boss.
class Boss25Skill2 : public BossCustomShoot {
 public:
  std::vector<Ref<CustomShootBullet>> customShootBullets;
  std::vector<Ref<Node>> effects;  // shown while it fires
  float fireRate = 0.5f;           // seconds between volleys
  Ref<BaseBossFSM> bossFSM;
  float timer = 0;
  bool canShoot = false;

  void Shoot() override;
  void StopShoot() override;

  void Validate(Validator& validator) const override;

 private:
  Routine Fire();
};
