/*
 * Starts and stops guns together with their effects. A start hooks the record's shot handler to
 * the gun and then sets it firing; a stop unhooks it before it silences the gun. The hooks point
 * at the record itself, so it must not move or go while its gun is firing.
 */
#include "bosses/framework/guns/attack_configs.h"

#include "enemies/patterns/trel_base_shot.h"

FIELDS(CustomAttackConfig, customShoot, efxShooting);
FIELDS(CustomAttackConfigA, customShoot, efxShooting, playEfxPerShoot);
FIELDS(CustomAttackConfigB, customShoot, efxShooting, playEfxPerShoot, efxPrepShooting, delayAttack);
FIELDS(BossAttackConfig, _config, _bossShot);
FIELDS(TrelAttackConfigA, _config, _bossShot, efxShooting, playEfxPerShoot);
FIELDS(TrelAttackConfigB, _config, _bossShot, efxShooting, playEfxPerShoot, anim, playAnimPerShoot);
FIELDS(BossAttackConfigTypeA, config, bossShot, customShoot, efxShooting);

void CustomAttackConfigA::Start(Ref<Object> holder) const {
  if (efxShooting) efxShooting->Play();
  customShoot->OnGunShoot = {holder, [this] { OnGunShot(); }};
  customShoot->Shoot();
}

void CustomAttackConfigA::Stop() const {
  if (efxShooting) efxShooting->Stop();
  customShoot->OnGunShoot = nullptr;
  customShoot->StopShoot();
}

void CustomAttackConfigA::OnGunShot() const {
  if (playEfxPerShoot && efxShooting) efxShooting->Play();
}

bool CustomAttackConfigB::Prepare(Ref<Object> holder) {
  // With a delay of 0 the gun fires at once and the holder has nothing to count. With 1.5 only the
  // warning plays, and the holder must call `Start` itself when `delayLeft` runs out.
  delayLeft = delayAttack;
  if (delayLeft <= 0) {
    Start(holder);
    return false;
  }
  if (efxPrepShooting) efxPrepShooting->Play();
  return true;
}

void CustomAttackConfigB::CancelDelay() {
  delayLeft = 0;
  if (efxPrepShooting) efxPrepShooting->Stop();
}

void TrelAttackConfigA::Start(Ref<Object> holder) const {
  if (efxShooting) efxShooting->Play();
  // Set before the start, since the gun copies the overrides to its pattern when its volleys
  // begin. An empty `_config` brings back the gun's own values.
  _bossShot->SetConfig(_config);
  // `OnGunShot` is virtual, so a record with a recoil gets it through this same hook.
  _bossShot->_baseShot->onShotBullet = {holder, [this] { OnGunShot(); }};
  _bossShot->StartShot();
}

void TrelAttackConfigA::Stop() const {
  if (efxShooting) efxShooting->Stop();
  _bossShot->_baseShot->onShotBullet = nullptr;
  _bossShot->StopShotRoutine();
}

void TrelAttackConfigA::OnGunShot() const {
  if (playEfxPerShoot && efxShooting) efxShooting->Play();
}

void TrelAttackConfigB::OnGunShot() const {
  TrelAttackConfigA::OnGunShot();
  if (playAnimPerShoot && anim) anim->Restart();
}

void BossAttackConfigTypeA::OnShotBullet() const {
  if (efxShooting) efxShooting->Play();
}

void BossAttackConfigTypeA::Stop() const {
  if (efxShooting) efxShooting->Stop();
  // If both guns are set, only `customShoot` is stopped.
  if (customShoot) {
    customShoot->StopShoot();
  } else if (bossShot) {
    bossShot->StopShotRoutine();
  }
}
