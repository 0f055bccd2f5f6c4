/*
 * Runs the chaser's life from spawn to burst: OnEnable refills it and announces it, hits drain the
 * bar, and the last one hands it back to the registry or the pool. Stuns work beside this by
 * clearing `isCanMove` until their time is up.
 */
#include "enemies/actors/enemy_chasing.h"

#include "core/events/event_dispatcher.h"
#include "core/patterns/simple_pool.h"
#include "level/effects/effect_controller.h"
#include "level/waves/enemies_contain.h"

COMPONENT(EnemyChasing, BaseCharacter, tfHPBar, Health, timesTrigger, fxExplosion, isMove);

void EnemyChasing::OnEnable() {
  BaseCharacter::OnEnable();
  isCanMove = true;
  // The pool reuses enemies, so each spawn has to refill what the last life used up.
  timesTrigger = Health;
  tfHPBar->SetLocalScale(1);
  EventDispatcher::PostEvent(EventID::ENEMY_SPAWN, Ref<BaseCharacter>(this));
}

void EnemyChasing::OnDisable() {
  BaseCharacter::OnDisable();
  if (EnemiesContain::Instance) EnemiesContain::Instance->Unlist(this);
}

void EnemyChasing::TakeDamage(float dame, bool) {
  if (timesTrigger <= 0) return;  // already burst, in this frame
  timesTrigger -= dame;
  // A hit can go below 0: with 2 of 10 left, 5 damage leaves -3, and the bar stops at 0 instead of
  // flipping.
  tfHPBar->SetLocalScale({std::max(timesTrigger, 0.f) / Health, 1, 1});
  if (timesTrigger > 0) return;
  if (fxExplosion) SimplePool::Spawn(fxExplosion, Position());
  if (EnemiesContain::Instance) {
    EnemiesContain::Instance->Retire(this);
  } else {
    SimplePool::Despawn(GetNode());
  }
}

void EnemyChasing::TakeDamageMindBlow(float timeEffect) {
  stunTotal += timeEffect;
  if (!stunMark) {
    stunMark = EffectController::SpawnMindBlowEffect();
    stunMark->SetParent(GetNode());
    stunMark->SetLocalPosition(Vec3(0));
  }
  stunMark->SetActive(true);
  // A running stun needs no second routine, because Stunned reads `stunTotal` anew each frame. A 2
  // second hit during a 2 second stun makes it last 4 in all.
  if (!IsActive() || isDead || stun_.IsRunning()) return;
  isCanMove = false;
  stun_ = Start(Stunned());
}

Routine EnemyChasing::Stunned() {
  for (float waited = 0; waited < stunTotal; waited += Time::Delta()) co_await NextFrame();
  isCanMove = true;
  stunTotal = 0;
  stunMark->SetActive(false);
}
