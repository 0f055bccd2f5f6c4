// The halloween boss: it comes in veiled and shows itself after seven seconds, rolls pumpkins across the field from
// each side in turn, and at its death clears the field of whatever it left.
#pragma once

#include "bosses/framework/base_boss_fsm.h"
#include "enemies/guns/boss_custom_shoot.h"

class BossHalloween : public BaseBossFSM {
 public:
  static constexpr float kUncoverAfter = 7;  // seconds

  Ref<PolygonCollider> _collider;
  Ref<Node> box;     // its first child
  Ref<Node> effect;  // its third
  Task disposable;

  /// Raised once when it dies, for what vanishes with it.
  inline static Signal<> OnCheckBossDeath;
  inline static bool HalloweenDead = false;

  void OnFirstFrame() override;

 protected:
  void OnBossDeath() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Uncover();
};

/// Rolls a stream of pumpkins across the field, from the left and the right in turn.
class PumpkinSpawn : public BossCustomShoot {
 public:
  std::vector<Ref<Node>> spawnLeft, spawnRight;
  Template pumpkinLeft, pumpkinRight;
  std::vector<Ref<Node>> spawnPos;
  Template pumpkinObj;
  float xMove = 0;
  bool isleft = false;
  Scope disposable;  // the roll, which ends with its node

  void Shoot() override;
  void StopShoot() override;
  void Spawn();

 private:
  void Validate(Validator& validator) const override;
  Routine Roll();
};

/// Plays two animations, then stops the pattern that it carries and goes.
class DestroyCirclePumpkin : public Component {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string firstStateAnim, secondStateAnim;
  Task disposable;
  float timespan = 0;

 private:
  void OnEnable() override;
  void Validate(Validator& validator) const override;
  Routine Play();
};

/// Goes when the halloween boss dies; with `ID` 1 also when it shows after that.
class HalloweenDestroy : public Component {
 public:
  int ID = 0;

  void OnDeath();

 private:
  void OnEnable() override;
  /// One with `ID` 1 vanishes by itself once the boss is dead, and takes every listener with it.
  Routine VanishAfterTheBoss();
};
