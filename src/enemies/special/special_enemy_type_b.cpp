#include "enemies/special/special_enemy_type_b.h"

#include "core/patterns/simple_pool.h"
#include "level/effects/effect_container.h"

COMPONENT(SpecialEnemyTypeB, BaseEnemy, listDmgPart);
COMPONENT(SpecialEnemyDamagePart, Component, hpBar, hpBarValue);

void SpecialEnemyTypeB::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  // A part is hit instead of the enemy only where it covers it, so the enemy must keep a collider of its own too.
  validator.Require(listDmgPart.empty() || bool(Get<Collider>()),
                    "an enemy of many parts needs its own collider as well");
  for (Ref part : listDmgPart) {
    validator.Require(bool(part->Get<Collider>()), fmt::format("the damage part {} has no collider", part->Name()));
  }
}

void SpecialEnemyTypeB::MultiHP(bool isOverrideHP, float multi) {
  BaseEnemy::MultiHP(isOverrideHP, multi);
  for (Ref part : listDmgPart) part->Init(this, HP / static_cast<float>(listDmgPart.size()));
}

void SpecialEnemyDamagePart::Init(Ref<BaseEnemy> main, float hp) {
  baseE = main;
  HP = currentPartHP = hp;
  SetActive(true);
  for (Ref bar : {hpBar, hpBarValue}) {
    if (!bar) continue;
    KillTweens(bar);
    bar->color = Color(1, 1, 1, 0);
  }
  if (hpBarValue) hpBarValue->SetLocalScale(1);
}

// A part used to lose hit points while its enemy refused damage, as while it flies into its seat: it could then be
// shot away before the fight began, and an enemy whose parts were all gone but whose own collider lay under them
// could not be shot at all. Now a part refuses what its enemy refuses.
void SpecialEnemyDamagePart::TakeDamage(float dame, bool directDam) {
  if (!baseE->canTakeDamage && !directDam) return;
  currentPartHP -= dame;
  SetValueHPBar(currentPartHP);
  if (currentPartHP <= 0) {
    SetActive(false);
    if (EffectContainer::Instance) {
      Ref blast = SimplePool::Spawn(EffectContainer::Instance->EnemyDestroyEffectPrefab, Position(), Rotation());
      blast->SetParent(EffectContainer::Instance);
    }
  }
  baseE->TakeDamage(dame, directDam);
}

void SpecialEnemyDamagePart::SetValueHPBar(float hp) {
  if (hpBar && hpBarValue) BaseCharacter::ShowBar(hpBar, hpBarValue, std::max(hp, 0.f) / HP);
}
