// State-machine bosses that choose their attacks in their own ways.
#pragma once

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/framework/mission/boss_phases.h"

/// A boss run by states, under the name that mission bosses go by.
class MissionBossTypeA : public BaseBossFSM {};

/// Fights in phases: the first from its arrival, each next one once its hit points fall to the threshold of the one
/// before, at most one step a hit. Without phases it chooses as any state-machine boss does.
class MissionBossTypeB : public BaseBossFSM {
 public:
  std::vector<Owned<BaseBossPhase>> listBossPhase;

  Ref<BaseBossPhase> CurrentPhase() const { return fsmPhase.currentState.As<BaseBossPhase>(); }

  using BaseBossFSM::CallActionAttack;
  void OnFirstFrame() override;
  void TakeDamage(float dame, bool directDam) override;
  void CallActionAttack() override;
  void Validate(Validator& validator) const override;

 private:
  FSMManager fsmPhase{this};
  int _currentBossPhaseIndex = 0;
};

/// Plays a queue of attacks once, and then its skills over and over in order. With neither it chooses as any
/// state-machine boss does.
class MissionBossController : public BaseBossFSM {
 public:
  std::vector<int> listSkill;                    // indexes into its attacks
  std::vector<int> listSkillAttack;              // the queue
  std::vector<std::vector<int>> listActionInit;  // of the first row, the attacks to make ready first, in order
  std::vector<int> listTimeIdle;                 // the first is the idle state's seconds

  using BaseBossFSM::CallActionAttack;
  void CallActionAttack() override;

 protected:
  void InitState() override;
};
