/*
 * Arms and fires a list of shots by passing each call on to them. `InitBullet` has to come first,
 * because it sets the count that the loops run to.
 */
#include "player/bullets/bullet_controller.h"

#include "level/patterns/trel_base_shot.h"

COMPONENT(BaseBulletController, Component);
COMPONENT(BulletController, BaseBulletController, listWave);

void BulletController::InitBullet(Ref<SceneObject> character, bool isLobby) {
  // A shot added to the list later stays out of those loops until the next `InitBullet`.
  countWave = static_cast<int>(listWave.size());
  for (Ref wave : listWave) wave->Init(character, isLobby);
}

void BulletController::InitLate(float damage, float speedBullet, float speedAttack) {
  for (int i = 0; i < countWave; ++i) listWave.at(i)->InitLate(damage, speedBullet, speedAttack);
}

void BulletController::Shoot() {
  for (int i = 0; i < countWave; ++i) Shoot(i);
}

void BulletController::Shoot(int index) { listWave.at(index)->Shot(); }
