/*
 * Gives the timeline boss its custom attacks, each of which tells the boss through `ReportEnd`
 * when the timeline may go on. `SetData` has to come before `Shot`, because `Shot` starts the life
 * counter and the tweens from the values stored there. The sweeping attack reports when its life
 * runs out, while the shield reports as soon as it is fired and then lives on until damage breaks
 * it.
 */
#include "bosses/framework/timeline/custom_attacks.h"

#include "bosses/framework/timeline/boss_controller.h"

FIELDS(CustomBossAttackInterface::CustomBossAttackData, overrideData, HP, TimeLife, TimeMove_ParentObject,
       TimeMove_ChildObject);
COMPONENT(CustomBossAttackInterface, Component, HP, TimeLife, TimeMove_ParentObject, TimeMove_ChildObject);
COMPONENT(CustomAttackBoss4, CustomBossAttackInterface, DOTParent, DOTChilds);
COMPONENT(CustomAttackBoss5, CustomBossAttackInterface, sheldRenderer);

void CustomBossAttackInterface::SetData(const CustomBossAttackData& data) {
  if (data.overrideData) {
    HP = data.HP, TimeLife = data.TimeLife;
    TimeMove_ParentObject = data.TimeMove_ParentObject, TimeMove_ChildObject = data.TimeMove_ChildObject;
  } else {
    HP = 20, TimeLife = 10, TimeMove_ParentObject = 5, TimeMove_ChildObject = 2;
  }
}

void CustomBossAttackInterface::Shot() { _count = TimeLife; }

void CustomBossAttackInterface::OnUpdate() {
  if (Zelk::ManualCoutdown(_count) == 1) EndAttack();
}

// The counter stops first, so an attack ended early is not ended again by its time. The report
// comes last, so the attack is already hidden when the boss moves on.
void CustomBossAttackInterface::EndAttack() {
  _count = Zelk::StopValue;
  SetActive(false);
  ReportEnd();
}

void CustomBossAttackInterface::ReportEnd() const {
  if (_BossParent) _BossParent->EndCurrentShot(BossShotEdit::BossShotType::DropCustomAttack);
}

void CustomAttackBoss4::Shot() {
  _count = TimeLife;
  SetActive(true);
  Replay(DOTParent, TimeMove_ParentObject);
  for (Ref child : DOTChilds) {
    child->SetActive(true);
    Replay(child, TimeMove_ChildObject);
  }
}

void CustomAttackBoss4::Replay(Ref<BaseTweenPlayer> player, float seconds) {
  player->duration = seconds;
  player->GetTween().Kill();  // made afresh, with the new duration
  player->Restart();
}

void CustomAttackBoss4::EndAttack() {
  DOTParent->GetTween().Pause();
  for (Ref child : DOTChilds) child->GetTween().Pause();
  CustomBossAttackInterface::EndAttack();
}

void CustomAttackBoss5::SetData(const CustomBossAttackData& data) {
  if (IsActive()) return;
  CustomBossAttackInterface::SetData(data);
  currentHP = HP;
  sheldRenderer->color = kWhite;
}

void CustomAttackBoss5::Shot() { ReportEnd(); }

void CustomAttackBoss5::TakeDamage(float dame, bool) {
  if (!IsActive()) return;
  currentHP -= dame;
  if (currentHP <= 0) return SetActive(false);
  // The shield fades with its hit points, but not below a fifth: with 20 HP, a hit of 5 gives
  // alpha 0.75, and from 4 HP down the last alpha stays.
  if (HP > 0 && currentHP / HP > 0.2f) sheldRenderer->color.a = currentHP / HP;
}
