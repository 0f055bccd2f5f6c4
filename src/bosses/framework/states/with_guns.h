// Gives a list of guns to an attack that has `StartAttack` and `StopAttack`.
#pragma once

#include "bosses/framework/guns/attack_configs.h"

/// All its guns fire for as long as the attack lasts.
template <class Attack>
class WithGuns : public Attack {
 public:
  std::vector<CustomAttackConfigA> listCustomAttackConfigA;

 protected:
  void StartAttack() override {
    Attack::StartAttack();
    StartGuns();
  }
  void StopAttack() override {
    Attack::StopAttack();
    StopGuns();
  }
  void StartGuns() {
    for (const auto& gun : listCustomAttackConfigA) gun.Start(this);
  }
  void StopGuns() {
    for (const auto& gun : listCustomAttackConfigA) gun.Stop();
  }
};

/// Each gun joins in after its own delay, and all may fall silent before the attack's time is up.
template <class Attack>
class WithDelayedGuns : public Attack {
 public:
  float stopAtackBeforeEndStateTime = 0;  // seconds
  std::vector<CustomAttackConfigB> listCustomAttackConfigB;

  void OnUpdate() override {
    Attack::OnUpdate();
    if (this->_currentAttackTime > 0 && this->_currentAttackTime <= stopAtackBeforeEndStateTime) return StopAttack();
    for (auto& gun : listCustomAttackConfigB) gun.CountDown(this);
  }
  void OnExit() override {
    Attack::OnExit();
    for (auto& gun : listCustomAttackConfigB) gun.CancelDelay();
  }

 protected:
  void StartAttack() override {
    Attack::StartAttack();
    for (auto& gun : listCustomAttackConfigB) gun.Prepare(this);
  }
  void StopAttack() override {
    Attack::StopAttack();
    for (const auto& gun : listCustomAttackConfigB) gun.Stop();
  }
};
