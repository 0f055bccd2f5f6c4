/*
 * Applies one action to the direct children of a node; deeper descendants are not visited.
 */
#include "level/waves/container_interface.h"

#include "core/patterns/simple_pool.h"
#include "level/characters/enemy.h"

COMPONENT(ContainerInterface, Component);

void ContainerInterface::ActiveAll(bool isActive) {
  for (Ref child : Children()) child->SetActive(isActive);
}

void ContainerInterface::DespawnAll() {
  for (Ref child : Children()) {
    // An inactive child is skipped, so it is not despawned a second time.
    if (child->IsActive()) SimplePool::Despawn(child);
  }
}

void ContainerInterface::KillAll() { KillEnemiesUnder(GetNode()); }

void KillEnemiesUnder(Ref<Node> parent) {
  for (Ref child : parent->Children()) {
    // Children that are no enemies give null here and are left alone.
    Ref enemy = child->Get<IEnemy>();
    if (enemy && enemy.As<Component>()->IsActive()) enemy->OnKill();
  }
}
