// Attacks with guns. They differ in the animations that come before and after the firing.
#pragma once

#include "bosses/framework/states/base_boss_shoot_state.h"
#include "bosses/framework/states/with_guns.h"

class BossCustomShootStateA : public WithGuns<BaseBossShootStateA> {};
class BossCustomShootStateB : public WithDelayedGuns<BaseBossShootStateA> {};

/// `attackAnim` is a wind-up. The guns fire after it, while `attack2_anim` loops.
class BossCustomShootState : public BossCustomShootStateA {
 public:
  std::string attack2_anim;

  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;

 private:
  void OpenFire();
};

/// Fires its first two guns, leaving the rest to a subclass, and clears every track as it stops.
class BaseBossAttackWithMutilAnimation : public BossCustomShootStateA {
 public:
  void Validate(Validator& validator) const override;

 protected:
  void StartAttack() override;
  void StopAttack() override;
};

/// A wind-up, then `secondAnim` in a loop while the guns fire, and `thirdAnim` for the last half second.
class BossCustomShootMutilAnimation : public BossCustomShootStateA {
 public:
  bool setAnimNoLoop = false;
  std::string secondAnim, thirdAnim;

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;

 private:
  void OpenFire();
  Routine WindDown();
};

/// Fires from the pose in which its wind-up ends. `anim_back`, if it has one, plays for the last half second.
class BossShootingEndAnim : public BossCustomShootStateA {
 public:
  std::string anim_back;

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;

 private:
  Routine WindDown();

  bool isBack = false;
};
