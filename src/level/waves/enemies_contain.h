#pragma once

#include "platform/engine.h"

class BaseCharacter;

/// The registry of a level's enemies: who is in play, for homing shots and slow motion to pick from.
class EnemiesContain : public Component {
 public:
  inline static Ref<EnemiesContain> Instance;

  Ref<Node> EnemyActive, EnemyDisactive;  // the parents of enemies in play and out of it
  Ref<AudioSource> audioSource;

  /// From then on it also heeds ENEMY_SPAWN and ENEMY_DEAD, whose payload is a `Ref<BaseCharacter>`.
  void Init();
  /// Enemies, rocks, gifts and bosses. A boss is listed from the start of the level, while still inactive.
  const std::vector<Ref<BaseCharacter>>& GetListEnemyActive() const { return lstEnemyActive; }
  /// Brings an enemy into play.
  void AddActive(Ref<BaseCharacter> enemy);
  void Unlist(Ref<BaseCharacter> enemy);
  /// Takes one out of play and back to its pool, with no death.
  void Retire(Ref<BaseCharacter> enemy);
  /// Retires them all.
  void DespawnAll();
  /// They explode, but give no score.
  void KillAll();
  /// On the source that all enemies share.
  static void PlaySound(Ref<AudioClip> clip);

 private:
  void List(Ref<BaseCharacter> enemy);

  std::vector<Ref<BaseCharacter>> lstEnemyActive;
};
