#include "enemies/guns/boss_custom_shoot.h"

/// A beam that is part of the boss's template. It shows a warning, and is then on until the gun is stopped.
class FixedBeam : public BossCustomShoot {
 public:
  Ref<Node> warning, beam;
  float warningTime = 0.8f;  // seconds

  void Shoot() override {
    if (!std::exchange(isShooting, true)) Start(WarnAndFire());
  }
  void StopShoot() override {
    isShooting = false;
    StopRoutines();
    warning->SetActive(false);
    beam->SetActive(false);
  }

 private:
  void Validate(Validator& validator) const override {
    validator.Require(!warning->IsActiveSelf() && !beam->IsActiveSelf(), "a beam and its warning start switched off");
  }
  Routine WarnAndFire() {
    warning->SetActive(true);
    co_await Seconds(warningTime);
    warning->SetActive(false);
    beam->SetActive(true);
    OnGunShoot();
  }
};

COMPONENT(FixedBeam, BossCustomShoot, warning, beam, warningTime);
