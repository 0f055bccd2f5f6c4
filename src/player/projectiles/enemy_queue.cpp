/*
 * Hands out enemies from a list sorted by distance to the ship, measured when the list was filled.
 * Entries can die or lose their tag while they wait, so both public methods test an enemy again
 * after taking it.
 */
#include "player/projectiles/enemy_queue.h"

#include "core/constants/value_manager.h"
#include "level/characters/base_character.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/player_container.h"

namespace {

/// A boss drops its tag while it may not be aimed at.
bool CanBeAimedAt(Ref<SceneObject> enemy) {
  return enemy && enemy->IsActive() && enemy->Tag() != ValueManager::TagManager::TAG_UNTAGGED;
}

}  // namespace

Ref<SceneObject> EnemyQueue::Target() {
  if (!CanBeAimedAt(target)) target = TakeNext();
  return CanBeAimedAt(target) ? target : nullptr;
}

Ref<SceneObject> EnemyQueue::Next() {
  // The count rises when a take leaves the list empty, so leftovers are used up first and then one
  // fresh snapshot is tried. Without the limit, a screen of untargetable enemies would loop
  // forever.
  for (int snapshots = 0; snapshots < 2; snapshots += lstEnemy.empty()) {
    if (Ref enemy = TakeNext(); CanBeAimedAt(enemy)) return enemy;
  }
  return nullptr;
}

Ref<SceneObject> EnemyQueue::TakeNext() {
  if (lstEnemy.empty() && EnemiesContain::Instance) {
    Vec2 ship = PlayerContainer::Instance->Position();
    for (Ref enemy : EnemiesContain::Instance->GetListEnemyActive()) {
      if (enemy) lstEnemy.emplace(glm::distance(Vec2(enemy->Position()), ship), enemy);
    }
  }
  if (lstEnemy.empty()) return nullptr;
  // Taking an entry also removes it, so one snapshot offers each entry once.
  return lstEnemy.extract(lstEnemy.begin()).mapped();
}
