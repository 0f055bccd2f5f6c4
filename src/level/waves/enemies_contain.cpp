/*
 * Keeps the list of enemies in play. Spawns and deaths arrive both as typed game events and as
 * `EventDispatcher` messages, and both routes end in `List` and `Unlist`. `Init` has to run before
 * the first `AddActive`, which relies on the spawn event to get its enemy listed.
 */
#include "level/waves/enemies_contain.h"

#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "level/characters/base_character.h"
#include "level/waves/container_interface.h"

COMPONENT(EnemiesContain, Component, EnemyActive, EnemyDisactive, audioSource);

// The payload must hold exactly this type: `any_cast` throws on a derived one, such as a `Ref` to
// a particular enemy.
static Ref<BaseCharacter> Payload(const std::any& payload) { return std::any_cast<Ref<BaseCharacter>>(payload); }

void EnemiesContain::Init() {
  Instance = this;
  GameUtils::AddHandler<GameEvent::OnAEnemySpawn>(
      {this, [this](const GameEvent::OnAEnemySpawn& spawn) { List(spawn.enemy.As<BaseCharacter>()); }});
  GameUtils::AddHandler<GameEvent::OnAEnemyDead>(
      {this, [this](const GameEvent::OnAEnemyDead& death) { Unlist(death.enemy.As<BaseCharacter>()); }});
  EventDispatcher::RegisterListener(EventID::ENEMY_SPAWN, {this, [this](const std::any& who) { List(Payload(who)); }});
  EventDispatcher::RegisterListener(EventID::ENEMY_DEAD, {this, [this](const std::any& who) { Unlist(Payload(who)); }});
}

void EnemiesContain::List(Ref<BaseCharacter> enemy) {
  // An enemy announced by both routes is still listed once.
  if (enemy && !std::ranges::count(lstEnemyActive, enemy)) lstEnemyActive.push_back(enemy);
}

void EnemiesContain::Unlist(Ref<BaseCharacter> enemy) {
  // Also sweeps out entries whose enemy no longer exists. Unlisting one that is not there does no
  // harm.
  std::erase_if(lstEnemyActive, [&](Ref<BaseCharacter> listed) { return !listed || listed == enemy; });
}

void EnemiesContain::AddActive(Ref<BaseCharacter> enemy) {
  enemy->SetParent(EnemyActive);
  GameUtils::RaiseMessage(GameEvent::OnAEnemySpawn{enemy});
}

void EnemiesContain::Retire(Ref<BaseCharacter> enemy) {
  // Unlisted before it is despawned, so the list does not offer an enemy that is back in its pool.
  Unlist(enemy);
  enemy->SetParent(EnemyDisactive);
  SimplePool::Despawn(enemy);
}

void EnemiesContain::DespawnAll() {
  for (Ref parent : {EnemyActive, EnemyDisactive}) {
    for (Ref child : parent->Children()) {
      Ref enemy = child->Get<BaseCharacter>();
      if (enemy && enemy->IsActive()) Retire(enemy);
    }
  }
}

void EnemiesContain::KillAll() { KillEnemiesUnder(EnemyActive); }

void EnemiesContain::PlaySound(Ref<AudioClip> clip) {
  if (Instance) Instance->audioSource->PlayOneShot(clip);
}
