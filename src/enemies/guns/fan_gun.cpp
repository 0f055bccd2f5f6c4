/*
 * Turns a volley into waves and each wave into directions. `Shoot` starts the subclass's `Run`,
 * which is expected to call `Volley`; that loop checks `isShooting` before each bullet, so
 * clearing the flag ends it.
 */
#include "enemies/guns/fan_gun.h"

#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "enemies/bullets/base_bullet_custom.h"
#include "level/bullets/bullet_container.h"
#include "level/patterns/trel_util.h"
#include "player/ship/player_container.h"

COMPONENT(FanGun, BossCustomShoot, prefabBullet, bulletNumber, waveNumber, bulletDelay, waveDelay, delayPerShoot,
          startAngle, wideAngle, chaosAngle, waveAiming, tartget);

void FanGun::Validate(Validator& validator) const {
  validator.Require(bulletNumber > 0, "a bulletNumber of 0 fires nothing");
}

void FanGun::Shoot() {
  if (isShooting || !IsActive()) return;
  isShooting = true;
  // `OnDisable` clears only the flag, so an old run may remain. Stopping it keeps two from firing
  // together.
  run_.Stop();
  run_ = Start(Run());
}

void FanGun::StopShoot() {
  isShooting = false;
  run_.Stop();
}

Routine FanGun::Volley() {
  int bullets = bulletNumber;
  for (int waves = std::max(1, waveNumber); waves > 0 && bullets > 0 && isShooting; --waves) {
    // The remaining bullets are shared among the remaining waves: 7 in 3 waves go out as 2, 2 and
    // 3. With 2 bullets and 3 waves, the third wave is dropped.
    int count = std::max(1, bullets / waves);
    bullets -= count;
    BeginWave();
    for (int i = count - 1; i >= 0 && isShooting; --i) {
      Vec2 muzzle = NextMuzzle();
      ShootBullet(muzzle, CalculateDirection(i, count));
      // Bullets fired together share one `OnShoot` after the wave; spaced ones get one each.
      if (bulletDelay <= 0) continue;
      OnShoot();
      co_await TrelUtil::WaitForSeconds(bulletDelay);
    }
    if (bulletDelay <= 0) OnShoot();
    if (bullets > 0) co_await TrelUtil::WaitForSeconds(waveDelay);
  }
}

void FanGun::BeginWave() {
  if (waveAiming) AimFrom(Position());
}

// The ship is looked up once and kept. With no target, `startAngle` stays as it was.
void FanGun::AimFrom(Vec2 muzzle) {
  if (!tartget && PlayerContainer::Instance) tartget = PlayerContainer::Instance->GetNode();
  if (tartget) AimAlong(Vec2(tartget->Position()) - muzzle);
}

void FanGun::AimAlong(Vec2 direction) { startAngle = ExtensionMethods::Angle360Deg({0, 1}, Normalized(direction)); }

Vec2 FanGun::CalculateDirection(int bulletIndexOnWave, int totalBulletOnWave) {
  // An odd count is centred on 0 and an even one half a step aside: 90 degrees over 4 bullets
  // gives steps of 22.5 and a centre of 11.25.
  float step = wideAngle / totalBulletOnWave;
  float offset = chaosAngle ? Random::Range(-wideAngle / 2, wideAngle / 2)
                            : TrelUtil::GetShiftedAngle(bulletIndexOnWave, totalBulletOnWave % 2 ? 0 : step / 2, -step);
  return Rotated({0, 1}, -(startAngle + offset));
}

void FanGun::ShootBullet(Vec2 spawnPos, Vec2 shootDirection) { SpawnBullet(spawnPos)->Shoot(ToVec3(shootDirection)); }

Ref<BaseBulletCustom> FanGun::SpawnBullet(Vec2 spawnPos) {
  Ref<BaseBulletCustom> bullet = SimplePool::Spawn(prefabBullet, ToVec3(spawnPos));
  bullet->startSpeed = prefabBullet->startSpeed;  // a reused one has what its last gun gave it
  BulletContainer::Adopt(bullet);                 // so that a bomb or the boss's fall clears it
  return bullet;
}
