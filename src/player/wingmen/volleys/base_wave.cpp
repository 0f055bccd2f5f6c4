/*
 * Checks a volley's setup and supplies its bullets from the pool.
 */
#include "player/wingmen/volleys/base_wave.h"

#include "core/patterns/simple_pool.h"
#include "level/flow/gameplay_controller.h"

FIELDS(MoveBulletConfig, posStart, angleBettween);
COMPONENT(BaseWave, Component, bulletPrefab, speedBullet, posShoot);

void BaseWave::Validate(Validator& validator) const {
  // An empty prefab passes; one that is set must suit the volley's own Fits.
  validator.Require(!bulletPrefab || Fits(bulletPrefab.Root()), "bulletPrefab is the wrong bullet for this volley");
  for (const MoveBulletConfig& muzzle : posShoot)
    validator.Require(muzzle.angleBettween >= 0, "a negative angle counts as positive; write left as 360 - a");
}

Ref<BaseBulletNotTrel> BaseWave::GetBullet(Vec3 position, float damage) const {
  Ref bullet = SimplePool::Spawn(bulletPrefab, position);
  // Bullets hang under a node of the level, not under the wingman that fired them.
  bullet->SetParent(GameplayController::Instance->parentPoolBulletNotTrel);
  // Set at every spawn, since a pooled bullet may still hold the damage of its last use.
  bullet->damage = damage;
  return bullet;
}
