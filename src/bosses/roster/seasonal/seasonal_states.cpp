/*
 * Wraps two framework attacks in one extra object each, switched on as the attack enters and off
 * as it ends: a border made once on init, and a green frame that already exists.
 */
#include "bosses/roster/seasonal/seasonal_states.h"

#include "bosses/framework/base_boss_fsm.h"

RECORD(BossSoccerShootState, BossCustomShootStateA, prefabBorder);
RECORD(BossStateGreenLine, BaseBossShootStateA, followGreenLine);

// The border

void BossSoccerShootState::Validate(Validator& validator) const {
  BossCustomShootStateA::Validate(validator);
  validator.Require(!prefabBorder->IsActiveSelf(), "the border is saved inactive, to show only during the attack");
}

// It lies still in the world, beside the boss rather than on it.
void BossSoccerShootState::OnInit(Ref<BaseBossFSM> controller) {
  BossCustomShootStateA::OnInit(controller);
  // The copy is inactive like its prefab, so nothing shows before OnEnter.
  border = Instantiate(prefabBorder, {.parent = controller->Parent(), .position = Vec3(0), .rotation = kNoRotation});
}

void BossSoccerShootState::OnEnter() {
  Hold([this] { border->SetActive(false); });  // once its guns have stopped
  BossCustomShootStateA::OnEnter();
  border->SetActive(true);
}

// The green frame

void BossStateGreenLine::StartAttack() {
  BaseBossShootStateA::StartAttack();
  followGreenLine->timesValue = 0;
  followGreenLine->isShoot = true;
  followGreenLine->Shoot();
  followGreenLine->StopRotation(true);
}

void BossStateGreenLine::StopAttack() {
  // Killed first, so that a lunge under way does not carry the frame on after the attack.
  KillTweens(followGreenLine->GetNode());
  followGreenLine->StopShoot();
  followGreenLine->isShoot = false;
  followGreenLine->StopRotation(false);
  BaseBossShootStateA::StopAttack();
}
