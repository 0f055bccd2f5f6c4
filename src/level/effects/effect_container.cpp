/*
 * Fills the pools of a level's shared effects as the level's container is made, and brings
 * despawned effects back under that container.
 */
#include "level/effects/effect_container.h"

COMPONENT(EffectContainer, Component, EnemyDestroyEffectPrefab, Boss_Die_effect, Boss_Break_effect, Ping_effect);
COMPONENT(EfxAutoPoolDespawn, AutoPoolDespawn);

void EffectContainer::OnCreate() {
  Instance = this;
  SimplePool::Preload(EnemyDestroyEffectPrefab, 10, this);
  SimplePool::Preload(Boss_Die_effect, 2, this);
  SimplePool::Preload(Boss_Break_effect, 2, this);
  SimplePool::Preload(Ping_effect, 4, this);
}

void EffectContainer::DespawnAll() {
  for (Ref effect : Children()) SimplePool::Despawn(effect);
}

void EfxAutoPoolDespawn::OnDespawn() {
  AutoPoolDespawn::OnDespawn();
  // An effect may have been hung on a character; left there, it would be destroyed along with it.
  SetParent(EffectContainer::Instance);
}
