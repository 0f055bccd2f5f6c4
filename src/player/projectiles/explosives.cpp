/*
 * Gives exploding projectiles their sound and visuals, and fires the ring of bullets that can
 * follow a projectile's end. The projectile classes hook into the base class through OnEnable and
 * SpawnKillEffect, while the ring is an action with its own counters. Ring bullets come from a
 * pool, so DoAction writes all their launch settings again.
 */
#include "player/projectiles/explosives.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/bullet_container.h"

COMPONENT(MissileBehaviour, BaseProjectileBehaviour, trail, explosionSound);
COMPONENT(MissileSub, MissileBehaviour);
COMPONENT(ExplosiveBombBehaviour, BaseProjectileBehaviour, explosionSound);
RECORD(EmitCircleBulletAction, IAction, projectilePrefab, bulletAmount, movement, damageType, actionType, damage,
       lifeTime, shotsound, defaultBulletSprites, defaultKillEffect);

namespace {

constexpr float kBombEffectSize = 5;
constexpr float kRingDrift = 0.75f;  // degrees a bullet

}  // namespace

void MissileBehaviour::OnEnable() {
  BaseProjectileBehaviour::OnEnable();
  if (trail) Start(Ignite());
}

// Started from OnEnable, so a missile switched on again gets the same 0.05 second gap before its
// trail.
Routine MissileBehaviour::Ignite() {
  trail->SetEnabled(false);
  co_await Seconds(0.05f);
  trail->SetEnabled(true);
}

void MissileBehaviour::SpawnKillEffect(Vec3 position) {
  BaseProjectileBehaviour::SpawnKillEffect(position);
  MusicManager::Instance()->PlayOneShot(explosionSound, MusicManager::SourceAudio::Shot);
}

void ExplosiveBombBehaviour::Validate(Validator& validator) const {
  BaseProjectileBehaviour::Validate(validator);
  // SpawnKillEffect uses the particles without testing for them, so an effect that lacks them has
  // to be caught here.
  validator.Require(!killEffect || killEffect->Get<Particles>(), "its killEffect needs particles on its root");
}

void ExplosiveBombBehaviour::SpawnKillEffect(Vec3 position) {
  // Resize(2) draws the effect at 10. This changes the picture only; the reach of a blast is set
  // on AreaDamage.
  float size = kBombEffectSize * _modifySize;
  if (killEffect) SimplePool::Spawn(killEffect, position)->Get<Particles>()->size = {size, size};
  MusicManager::Instance()->PlaySingle(explosionSound);
}

void EmitCircleBulletAction::DoAction(Ref<Node> caller, bool isClone) {
  // With a bulletAmount of 0 the division below is never reached, and only the sound plays.
  for (int i = 0; i < bulletAmount; ++i) {
    // Ten bullets stand 36 degrees apart, and the drift adds 0.75 after each, so the next ring
    // starts 7.5 degrees further round.
    Quat rotation = RotationZ(offsetAngle + 360.f / bulletAmount * i);
    offsetAngle = std::fmod(offsetAngle + kRingDrift, 360.f);
    Ref bullet = BulletContainer::Spawn(projectilePrefab, caller->Position(), rotation)->Get<BaseProjectileBehaviour>();
    bullet->SetMovement(movement);
    bullet->SetDamageType(damageType);
    bullet->SetActionType(actionType);
    // The index runs on from ring to ring: with 3 sprites and 10 bullets, the first ring starts at
    // sprite 0 and the second at sprite 1.
    bullet->SetSprite(defaultBulletSprites.empty() ? nullptr
                                                   : defaultBulletSprites[spriteIndex++ % defaultBulletSprites.size()]);
    bullet->SetKillEffect(defaultKillEffect);
    // The pool may have had it from a weapon.
    bullet->SetBoxSize(1);
    bullet->SetBulletSize(1);
    bullet->isPiercing = false;
    bullet->lifeTime = lifeTime;
    bullet->isClone = isClone;
    bullet->Damage = isClone ? 0 : damage;
  }
  if (shotsound) MusicManager::Instance()->PlaySingleOnShotSource(shotsound);
}
