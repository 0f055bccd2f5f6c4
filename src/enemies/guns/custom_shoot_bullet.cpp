/*
 * Runs the volley loop of the usual gun and lets its variants change the timing or the number of
 * bullets. `Run` calls the inherited `Volley`, which asks `NextMuzzle` for a place and an aim and
 * then passes both to `ShootBullet`.
 */
#include "enemies/guns/custom_shoot_bullet.h"

#include "core/audio/music_manager.h"
#include "enemies/bullets/base_bullet_custom.h"
#include "level/patterns/trel_util.h"

COMPONENT(CustomShootBullet, FanGun, delayAnimShoot, bulletSpeedStart, useTransformDirection, audioShoot, isPlaySingle);
COMPONENT(CustomShootBulletRandomTime, CustomShootBullet, minTime, maxTime, isRandomTimeFirst, isMoveRandom);
COMPONENT(CustomMultiShoot, CustomShootBullet, listCustomShoot);

void CustomShootBullet::Validate(Validator& validator) const {
  FanGun::Validate(validator);
  validator.Require(bulletSpeedStart > 0, "bullets with no speed hang at the muzzle");
}

void CustomShootBullet::ShootOnce() {
  // `Shoot` ignores a gun that is already firing, so the old run has to stop first. The flag is
  // set after that because `StopShoot` clears it.
  StopShoot();
  isShootOnce = true;
  Shoot();
}

void CustomShootBullet::StopShoot() {
  FanGun::StopShoot();
  isShootOnce = false;
}

Routine CustomShootBullet::Run() {
  while (isShooting) {
    co_await Seconds(delayAnimShoot);
    co_await Volley();
    if (isShootOnce) StopShoot();
    co_await TrelUtil::WaitForSeconds(delayPerShoot);
    // Even with all delays at 0 the loop gives up the frame here, so it cannot spin forever.
    co_await NextFrame();
  }
}

Vec2 CustomShootBullet::NextMuzzle() {
  Vec2 muzzle = SpawnPos();
  // Aiming takes precedence over the gun's own direction.
  if (waveAiming) {
    AimFrom(muzzle);
  } else if (useTransformDirection) {
    AimAlong(Up());
  }
  return muzzle;
}

void CustomShootBullet::ShootBullet(Vec2 spawnPos, Vec2 shootDirection) {
  Ref bullet = SpawnBullet(spawnPos);
  if (bulletSpeedStart != 1) bullet->startSpeed = bulletSpeedStart;
  bullet->Shoot(ToVec3(shootDirection));
  if (audioShoot && isPlaySingle) {
    MusicManager::Instance()->PlaySingleOnShotSource(audioShoot);
  } else if (audioShoot) {
    MusicManager::Instance()->PlayOneShot(audioShoot, MusicManager::SourceAudio::Shot);
  }
}

void CustomShootBulletRandomTime::OnEnable() {
  if (isRandomTimeFirst) bulletDelay = Random::Range(minTime, maxTime);
}

void CustomShootBulletRandomTime::OnShoot() {
  CustomShootBullet::OnShoot();
  // `Volley` calls this before it waits, so the new delay already applies to the pause after this
  // bullet.
  bulletDelay = Random::Range(minTime, maxTime);
  if (!isMoveRandom) return;
  hop_.Kill();
  PauseTweens(GetNode());
  hop_ = TweenMove(Position() + Vec3{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0}, 1);
}

void CustomMultiShoot::ShootBullet(Vec2 spawnPos, Vec2 shootDirection) {
  CustomShootBullet::ShootBullet(spawnPos, shootDirection);
  // Companions are called directly, so they fire even when not shooting themselves, with their own
  // bullet, speed and sound. The list must not lead back to this gun, or the calls would never
  // end.
  for (Ref<CustomShootBullet> gun : listCustomShoot) gun->ShootBullet(gun->Position(), shootDirection);
}
