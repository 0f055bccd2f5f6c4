// How an attack holds a gun: together with its muzzle's effect and its settings.
// `holder` is the state or boss in whose list the record lies.
#pragma once

#include "bosses/framework/guns/boss_shot_controller.h"
#include "enemies/guns/boss_custom_shoot.h"

struct CustomAttackConfig {
  Ref<BossCustomShoot> customShoot;
  Optional<Particles> efxShooting;
};

struct CustomAttackConfigA : CustomAttackConfig {
  bool playEfxPerShoot = true;

  void Start(Ref<Object> holder) const;
  void Stop() const;
  void OnGunShot() const;
};

/// A gun that joins in later, and shows that it is about to.
struct CustomAttackConfigB : CustomAttackConfigA {
  Optional<Particles> efxPrepShooting;
  float delayAttack = 0;  // seconds
  float delayLeft = 0;    // of the delay, which the holder counts down

  /// Starts the gun, or shows that it is about to; true when the holder is to count its delay down.
  bool Prepare(Ref<Object> holder);
  void CancelDelay();
};

struct BossAttackConfig {
  std::optional<BossShotConfig> _config;  // the gun's own, unless set
  Ref<BossShotController> _bossShot;
};

struct TrelAttackConfigA : BossAttackConfig {
  Optional<Particles> efxShooting;
  bool playEfxPerShoot = true;

  virtual ~TrelAttackConfigA() = default;
  void Start(Ref<Object> holder) const;
  void Stop() const;
  virtual void OnGunShot() const;
};

/// With a recoil.
struct TrelAttackConfigB : TrelAttackConfigA {
  Optional<BaseTweenPlayer> anim;
  bool playAnimPerShoot = true;

  void OnGunShot() const override;
};

/// Either kind of gun, for the bosses that play a list of actions.
struct BossAttackConfigTypeA {
  std::optional<BossShotConfig> config;
  Optional<BossShotController> bossShot;
  Optional<BossCustomShoot> customShoot;
  Optional<Particles> efxShooting;

  void OnShotBullet() const;
  /// Silences the gun and its effect.
  void Stop() const;
};
