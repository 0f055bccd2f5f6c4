/*
 * Chooses a boss's next attack from the share its phase holds, and puts in place the states that a
 * phase brings with it. OnInit hands the controller to the phase and its states, and has to come
 * before OnEnter, which changes the boss's state through that controller.
 */
#include "bosses/framework/mission/boss_phases.h"

#include "bosses/framework/mission/mission_bosses.h"

RECORD(BaseBossPhase, BaseState, hpPercentToNextPhase, arrIndexActionState);
RECORD(SimpleBossPhase, BaseBossPhase, actionCount, nextFixedIndex);
RECORD(BossPhaseTypeA, SimpleBossPhase, transitionState);
RECORD(BossPhaseTypeB, BossPhaseTypeA, newIdleBossState);

void BaseBossPhase::Validate(Validator& validator) const {
  validator.Require(hpPercentToNextPhase >= 0 && hpPercentToNextPhase <= 1,
                    "a phase's hpPercentToNextPhase is a fraction of the hit points, from 0 to 1");
  validator.Require(std::ranges::all_of(arrIndexActionState, [](int index) { return index >= 0; }),
                    "a phase's attack indexes count from 0");
}

// Odd calls pick at random and even ones take the fixed walk. With three attacks the fixed picks
// are places 2, 1, 0 and then 2 again, as nextFixedIndex starts at 0 and wraps when it drops
// below. An empty list gives 0, the boss's first attack.
int SimpleBossPhase::GetActionIndexFromState() {
  if (arrIndexActionState.empty()) return 0;
  Random::Seed(static_cast<uint64_t>(Random::Range(0.0f, Time::Delta() * 1'000'000)));
  int count = static_cast<int>(arrIndexActionState.size());
  int pick = Random::Range(0, count);
  if (++actionCount > 1) {
    actionCount = 0;
    if (--nextFixedIndex < 0) nextFixedIndex = count - 1;
    pick = nextFixedIndex;
  }
  return arrIndexActionState[pick];
}

void BossPhaseTypeA::Validate(Validator& validator) const {
  SimpleBossPhase::Validate(validator);
  validator.Require(bool(transitionState), "a phase of this kind needs a transitionState");
}

void BossPhaseTypeA::CheckNames(const SkeletonCheck& check) const {
  // The boss's content check calls this for a phase even if its transitionState is empty, hence
  // the test; OnInit has none and relies on Validate.
  if (transitionState) transitionState->CheckNames(check);
}

void BossPhaseTypeA::OnInit(Ref<MissionBossTypeB> controller) {
  SimpleBossPhase::OnInit(controller);
  transitionState->OnInit(controller);
}

void BossPhaseTypeA::OnEnter() { bossController->ChangeState(transitionState); }

void BossPhaseTypeB::Validate(Validator& validator) const {
  BossPhaseTypeA::Validate(validator);
  validator.Require(bool(newIdleBossState), "a phase of this kind needs a newIdleBossState");
}

void BossPhaseTypeB::CheckNames(const SkeletonCheck& check) const {
  BossPhaseTypeA::CheckNames(check);
  if (newIdleBossState) newIdleBossState->CheckNames(check);
}

void BossPhaseTypeB::OnInit(Ref<MissionBossTypeB> controller) {
  BossPhaseTypeA::OnInit(controller);
  newIdleBossState->OnInit(controller);
}

void BossPhaseTypeB::OnEnter() {
  BossPhaseTypeA::OnEnter();
  bossController->idleState = newIdleBossState;
}
