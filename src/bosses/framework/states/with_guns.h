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
    for (const auto& gun : listCustomAttackConfigA) this->Fire(gun);
  }
  void StopGuns() {
    for (const auto& gun : listCustomAttackConfigA) gun.Stop();
  }
};

/// Each gun joins in after its own delay, and all fall silent `stopAtackBeforeEndStateTime` before the attack's end.
template <class Attack>
class WithDelayedGuns : public Attack {
 public:
  float stopAtackBeforeEndStateTime = 0;  // seconds
  std::vector<CustomAttackConfigB> listCustomAttackConfigB;

 protected:
  void StartAttack() override {
    Attack::StartAttack();
    Task untilSilent = this->Run(FallSilent());  // a gun still waiting then never joins in
    for (auto& gun : listCustomAttackConfigB) {
      if (!gun.Prepare(this)) continue;
      this->Hold([&gun] { gun.CancelDelay(); });
      untilSilent.Start(JoinIn(&gun));
    }
  }
  void StopAttack() override {
    Attack::StopAttack();
    for (const auto& gun : listCustomAttackConfigB) gun.Stop();
  }

 private:
  Routine FallSilent() {
    co_await Until(
        [this] { return this->_currentAttackTime > 0 && this->_currentAttackTime <= stopAtackBeforeEndStateTime; });
    StopAttack();
  }
  Routine JoinIn(CustomAttackConfigB* gun) {
    co_await CountDown(gun->delayLeft);
    gun->CancelDelay();
    this->Fire(*gun);
  }
};
