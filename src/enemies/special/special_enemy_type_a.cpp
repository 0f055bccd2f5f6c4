/*
 * Passes an enemy's start, updates, loaded data and shots on to its attack controller, in the
 * first three after the base class has had its turn. The beam variant also resets its emitters,
 * beam and spin whenever it is enabled, since a pooled enemy comes back as its last life left it.
 */
#include "enemies/special/special_enemy_type_a.h"

COMPONENT(SpecialEnemyTypeA, BaseEnemy, attackController);
COMPONENT(SpecialEnemyLazer, SpecialEnemyTypeA, tfLeft, tfRight, lazer);

void SpecialEnemyTypeA::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  // CheckNames needs both, so the check ends here if either is missing.
  if (!validator.Require(data_ske && attackController, "a special enemy needs data_ske and an attackController"))
    return;
  attackController->CheckNames(*data_ske->data, validator);
}

void SpecialEnemyTypeA::OnFirstFrame() {
  BaseEnemy::OnFirstFrame();
  attackController->Init(this);
}

void SpecialEnemyTypeA::OnUpdate() {
  BaseEnemy::OnUpdate();
  attackController->OnUpdate();
}

void SpecialEnemyTypeA::LoadData(Ref<EnemyDatabase> data, float bulletSpeed) {
  BaseEnemy::LoadData(data, bulletSpeed);
  attackController->OnLoadData(this);
}

void SpecialEnemyTypeA::Shoot(Ref<SceneObject>) { attackController->Attack(); }

void SpecialEnemyLazer::OnEnable() {
  SpecialEnemyTypeA::OnEnable();
  for (Ref emitter : {tfLeft, tfRight}) emitter->SetLocalPosition({0, 0.04f, 0});
  BeamOff();
  if (ChildCount() == 0) return;
  KillTweens(Child(0));  // the spin of its last life
  Child(0)->SetLocalRotation(kNoRotation);
}

void SpecialEnemyLazer::OnDeath() {
  BeamOff();
  SpecialEnemyTypeA::OnDeath();
}

void SpecialEnemyLazer::BeamOff() {
  lazer->line.width = 0;
  // A line of no width still leaves its collider in place, so the box is shrunk as well.
  if (Ref box = lazer->Get<BoxCollider>()) box->SetSize(Vec2(0));
}
