/*
 * Fires a bullet pattern and spawns two weaker enemies when its owner dies. The pattern rides on
 * the enemy from the first frame and is let go at death, and both effects happen before the base
 * class deals with the death.
 */
#include "enemies/special/special_enemy_dead_event.h"

#include "core/patterns/simple_pool.h"
#include "level/patterns/trel_base_shot.h"
#include "level/waves/enemies_contain.h"

COMPONENT(SpecialEnemyDeadEvent, BaseEnemy, trelShootDead, isCreateEnemy, prefEnemy);

void SpecialEnemyDeadEvent::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  if (!isCreateEnemy || !prefEnemy) return;
  // Nothing in Split ends a chain of splits, so a template that splits again would go on halving:
  // 100, 50, 25 and so on.
  Ref split = prefEnemy->Get<SpecialEnemyDeadEvent>();
  validator.Require(!split || !split->isCreateEnemy, "a split enemy needs a template of its own that splits no more");
}

void SpecialEnemyDeadEvent::OnFirstFrame() {
  BaseEnemy::OnFirstFrame();
  if (!trelShootDead) return;
  trelShootDead->SetParent(GetNode());
  trelShootDead->SetLocalPosition(Vec3(0));
}

void SpecialEnemyDeadEvent::OnDeath() {
  if (!IsActive()) return;  // a second blow in the frame of its death
  if (trelShootDead) {
    trelShootDead->SetPosition(Position());
    // Let go before it fires, so that the pattern no longer hangs on the dead enemy's node.
    trelShootDead->SetParent(nullptr);
    trelShootDead->Shot();
  }
  if (isCreateEnemy && prefEnemy) Split();
  BaseEnemy::OnDeath();
}

void SpecialEnemyDeadEvent::Split() {
  for (float side : {1.f, -1.f}) {
    Ref enemy = SimplePool::Spawn(TemplateOf<BaseEnemy>(prefEnemy), Position());
    // The share comes from MaxHP, as the current hit points are spent by now: 100 gives each half
    // 50.
    enemy->HP = enemy->currentHP = enemy->MaxHP = MaxHP / 2;  // its bar counts from the half too
    enemy->MoveToPos(Position() + Vec3(side * kSplitX, kSplitY, 0), kSplitSeconds, Ease::OutQuad, nullptr);
    enemy->canTakeDamage = true;
    if (EnemiesContain::Instance) EnemiesContain::Instance->AddActive(enemy);
  }
}
