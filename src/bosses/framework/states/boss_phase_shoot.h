#pragma once

#include "bosses/framework/states/base_boss_state.h"

class CustomShootBullet;
class TrelBaseShot;

/// Fires guns and patterns together, by the clock or at an event of its animation, which plays on track 0.
/// One that begins at an event and does not end with its animation only plays that while the boss idles.
class BossPhaseShoot : public BaseBossAttackState {
 public:
  std::vector<Ref<CustomShootBullet>> lstCustom;
  std::vector<Ref<TrelBaseShot>> lstTrel;
  bool isAttackByAnimEvent = false;
  std::string eventAttack;
  float timeDelayShoot = 0;  // seconds
  bool isEndAttackByAnim = false;
  float timeShoot = 5;       // seconds
  bool isIdleShoot = false;  // the boss stands still, until the next idling sets it adrift
  bool isLoopAnim = true;

  void OnEnter() override;
  void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  void Fire() const;
  Routine FireByClock();
  Routine EndWithAnimation();

  Task corShot;
};
