/*
 * Gives each bullet its own effect by overriding Strike, which the base class calls for an enemy
 * that has hit points. Bullets that go on to BaseBulletNotTrel::Strike are spent there, while
 * PlasmaBullet and KorvastrandBullet leave that call out and fly on. Chances are rolled anew at
 * each hit, and the order around the damage matters, since the damage may kill the enemy and
 * switch it off.
 */
#include "player/wingmen/bullets/wingman_bullets.h"

#include "core/constants/string_helper.h"
#include "core/constants/value_manager.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "level/effects/effect_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/pickups/coin_controller.h"
#include "level/showers/shower.h"
#include "level/waves/wave_event.h"
#include "player/weapons/beams/lightning/lighting_chain.h"

COMPONENT(BulletLava, BaseBulletNotTrel, trail);
COMPONENT(PlasmaBullet, BaseBulletNotTrel);
COMPONENT(GoldenBullet, BaseBulletNotTrel, coinPrefab);
COMPONENT(ChainLightingBullet, BaseBulletNotTrel, bulletLaser);
COMPONENT(MindBlowBullet, BaseBulletNotTrel);
COMPONENT(KorvastrandBullet, BaseBulletNotTrel, timeCountDown);
COMPONENT(LightingBallBullet, BaseBulletNotTrel, effectEX);
COMPONENT(MassiveMissileBullet, BaseBulletNotTrel);
COMPONENT(BulletWing, BaseBulletNotTrel);

namespace {

/// A boss drops its tag at times, and is still a boss.
bool IsBoss(Ref<SceneObject> enemy) {
  return enemy->Tag() == StringHelper::TAG_BOSS || enemy->GetInParents<ICalledBoss>();
}

}  // namespace

void BulletLava::OnEnable() {
  constexpr float kTrailDelay = 0.5f;  // seconds
  // The last life left the trail on, so each new one has to switch it off again.
  trail->SetEnabled(false);
  Start(Helper::StartAction({this, [this] { trail->SetEnabled(true); }}, kTrailDelay));
}

void BulletLava::Strike(Ref<SceneObject> enemy, IHeath& health) {
  BaseBulletNotTrel::Strike(enemy, health);
  // The hit comes first, so that only an enemy that is still active is set burning.
  if (RollPercent(percentLava) && enemy->IsActive()) health.TakeDamageLava(damage, tickRate, timeLava);
}

void PlasmaBullet::Strike(Ref<SceneObject> enemy, IHeath& health) {
  if (enemy->Tag() == StringHelper::TAG_BOSS) return health.TakeDamage(damage, false);
  Ref character = enemy->Get<BaseCharacter>();
  // With percentDame 5, an enemy of 400 full hit points loses 20, however many it has left.
  // Enemies with other tags lose nothing.
  if (character && enemy->Tag() == ValueManager::TagManager::TAG_ENEMY)
    health.TakeDamage(percentDame * character->MaxHP / 100, false);
}

void GoldenBullet::Strike(Ref<SceneObject> enemy, IHeath& health) {
  constexpr float kDeadly = 10000;
  // A failed roll or a boss makes this an ordinary hit.
  if (!RollPercent(percentGolden) || IsBoss(enemy)) return BaseBulletNotTrel::Strike(enemy, health);
  if (Ref character = enemy->Get<BaseCharacter>()) {
    // It goes back to its pool, and is to explode again in its next life.
    bool explodes = std::exchange(character->isSpawnEffectDead, false);
    health.TakeDamage(kDeadly, false);
    character->isSpawnEffectDead = explodes;
    ShowHit();
    SimplePool::Spawn(coinPrefab, Position())->coinReward = static_cast<float>(valueGold);
  }
  SimplePool::Despawn(this);
}

void ChainLightingBullet::Strike(Ref<SceneObject> enemy, IHeath& health) {
  if (Ref character = enemy->Get<BaseCharacter>(); character && RollPercent(percentChainLighting)) {
    Ref chain = IdleChain();
    chain->SetActive(true);
    // The lightning starts before the hit, while the target is still sure to be there.
    chain->Shoot(character, damageLaser);
  }
  BaseBulletNotTrel::Strike(enemy, health);
}

Ref<LightingChain> ChainLightingBullet::IdleChain() {
  for (Ref chain : poolLaser) {
    // A chain that is switched off has finished and can be used again. The list grows only when
    // all its chains are busy, so it ends up as long as the most that this bullet had out at once.
    if (chain && !chain->IsActive()) return chain;
  }
  return poolLaser.emplace_back(
      Instantiate(bulletLaser, {.parent = GameplayController::Instance->parentPoolBulletNotTrel}));
}

void MindBlowBullet::Strike(Ref<SceneObject> enemy, IHeath& health) {
  BaseBulletNotTrel::Strike(enemy, health);
  // These are looked at after the damage, so an enemy that the hit has killed is not stunned.
  if (RollPercent(percentMindBlow) && enemy->IsActive() && !IsBoss(enemy) && !enemy->Get<FallingCharacter>())
    health.TakeDamageMindBlow(timeMindBlow);
}

void KorvastrandBullet::Strike(Ref<SceneObject>, IHeath& health) {
  // The pause is the bullet's own and not the enemy's: with 0.5 seconds, a second enemy touched
  // 0.2 seconds after the first is unhurt, unless something has left the bullet in between.
  if (!pause.TryHit(timeCountDown)) return;
  ShowHit();
  health.TakeDamage(damage, false);
}

void LightingBallBullet::Strike(Ref<SceneObject> enemy, IHeath& health) {
  // This shows at the enemy's centre, on top of the usual hit effect that the base class shows.
  EffectController::SpawnEffect(effectEX, enemy->Position());
  BaseBulletNotTrel::Strike(enemy, health);
}

void BulletWing::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetLayer() != StringHelper::LAYER_BULLET_ENEMY) return BaseBulletNotTrel::OnTriggerEnter(other);
  // A partner's copy carries no damage, and must not clear bullets from the player's game.
  if (damage <= 0) return;  // the partner's
  ShowHit();
  // Both bullets go back to their pools, so one wing stops one bullet.
  SimplePool::Despawn(other);
  SimplePool::Despawn(this);
}
