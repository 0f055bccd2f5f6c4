#pragma once

#include "enemies/base_enemy.h"

class SpecialEnemyDamagePart;

/// An enemy whose hit points are shared out over zones that are hit, and destroyed, one by one.
class SpecialEnemyTypeB : public BaseEnemy {
 public:
  std::vector<Ref<SpecialEnemyDamagePart>> listDmgPart;

  /// Each part gets an equal share of the scaled hit points.
  void MultiHP(bool isOverrideHP, float multi) override;

  void Validate(Validator& validator) const override;
};

/// One hit zone of a `SpecialEnemyTypeB`, with its own bar. What it takes, its enemy takes too.
class SpecialEnemyDamagePart : public Component, public IHeath {
 public:
  Ref<BaseEnemy> baseE;
  float HP = 0, currentPartHP = 0;
  Optional<SpriteRenderer> hpBar, hpBarValue;  // frame and fill

  void Init(Ref<BaseEnemy> main, float hp);
  void TakeDamage(float dame, bool directDam) override;
  // Burns, damage over time and stuns pass a part by.
  void TakeDamageDPS(float, float, bool) override {}
  void TakeDamageLava(float, float, float) override {}
  void TakeDamageMindBlow(float) override {}
  virtual void SetValueHPBar(float hp);
};
