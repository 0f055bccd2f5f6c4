#pragma once

#include "level/characters/base_character.h"

/// Hunts the ship with a health bar of its own, and bursts when that runs out: no death message, no score.
/// Another component of its template moves it, and holds still while `isCanMove` is false.
class EnemyChasing : public BaseCharacter {
 public:
  Ref<Node> tfHPBar;
  float Health = 1;        // full
  float timesTrigger = 0;  // left
  Optional<Template> fxExplosion;
  bool isMove = true;

  /// Every hit counts, whatever `canTakeDamage` says.
  void TakeDamage(float dame, bool directDam) override;
  void TakeDamageMindBlow(float timeEffect) override;

  void OnEnable() override;
  /// Out of the registry, however it left: burst, culled or cleared.
  void OnDisable() override;

 private:
  Routine Stunned();

  float stunTotal = 0;  // seconds
  Ref<Node> stunMark;
  Task stun_;
};
