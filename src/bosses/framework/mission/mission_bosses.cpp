#include "bosses/framework/mission/mission_bosses.h"

#include "bosses/framework/states/lifecycle_states.h"

COMPONENT(MissionBossTypeA, BaseBossFSM);
COMPONENT(MissionBossTypeB, BaseBossFSM, listBossPhase);
COMPONENT(MissionBossController, BaseBossFSM, listSkill, listSkillAttack, listActionInit, listTimeIdle);

void MissionBossTypeB::Validate(Validator& validator) const {
  BaseBossFSM::Validate(validator);
  int attacks = static_cast<int>(listActionAttackState.size());
  for (const auto& phase : listBossPhase) {
    if (!validator.Require(bool(phase), "a phase may not be empty")) continue;
    validator.Require(std::ranges::all_of(phase->arrIndexActionState, [&](int index) { return index < attacks; }),
                      "a phase names an attack that the boss lacks");
    if (skeletonAnimation && skeletonAnimation->data) phase->CheckNames({*skeletonAnimation->data, validator});
  }
}

void MissionBossTypeB::OnFirstFrame() {
  BaseBossFSM::OnFirstFrame();
  if (listBossPhase.empty()) return;
  for (const auto& phase : listBossPhase) phase->OnInit(this);
  // A first phase with a transition takes the boss out of its appear state at once, which opens it to damage.
  fsmPhase.ChangeState(listBossPhase.front().Pointer());
}

void MissionBossTypeB::TakeDamage(float dame, bool directDam) {
  BaseBossFSM::TakeDamage(dame, directDam);
  Ref phase = CurrentPhase();
  if (!phase || _currentBossPhaseIndex + 1 >= std::ssize(listBossPhase)) return;
  if (currentHP / HP <= phase->hpPercentToNextPhase) {
    fsmPhase.ChangeState(listBossPhase[++_currentBossPhaseIndex].Pointer());
  }
}

void MissionBossTypeB::CallActionAttack() {
  if (Ref phase = CurrentPhase()) return BaseBossFSM::CallActionAttack(phase->GetActionIndexFromState());
  BaseBossFSM::CallActionAttack();
}

// Every attack is made ready, since any of them may be chosen once the queue is spent: first those of the first row
// of `listActionInit`, in its order, and then the rest.
void MissionBossController::InitState() {
  std::vector<bool> ready(listActionAttackState.size());
  auto prepare = [&](int index) {
    if (index < 0 || index >= std::ssize(ready) || ready[index]) return;
    ready[index] = true;
    listActionAttackState[index]->OnInit(this);
  };
  if (!listActionInit.empty()) std::ranges::for_each(listActionInit.front(), prepare);
  for (int index = 0; index < std::ssize(ready); ++index) prepare(index);

  auto* idle = dynamic_cast<BossIdleState*>(idleState.Pointer());
  if (idle && !listTimeIdle.empty()) idle->idleTime = static_cast<float>(listTimeIdle.front());
  for (const auto* state : {&appearState, &idleState, &deathState}) (*state)->OnInit(this);
}

void MissionBossController::CallActionAttack() {
  if (listSkillAttack.empty()) return BaseBossFSM::CallActionAttack();
  int index = listSkillAttack.front();
  listSkillAttack.erase(listSkillAttack.begin());
  if (listSkillAttack.empty()) listSkillAttack = listSkill;
  BaseBossFSM::CallActionAttack(index);
}
