// The phases of a boss that fights in stages. Each phase chooses from its own share of the boss's attacks, and the
// boss moves on to the next one as its hit points fall; a phase may open with a transition and a new way of idling.
#pragma once

#include "bosses/framework/states/base_boss_state.h"

class MissionBossTypeB;

class BaseBossPhase : public BaseState {
 public:
  Ref<MissionBossTypeB> bossController;
  float hpPercentToNextPhase = 0.9f;     // the share of full hit points at which the next phase begins
  std::vector<int> arrIndexActionState;  // of the boss's attacks, those that this phase uses

  virtual void OnInit(Ref<MissionBossTypeB> controller) { bossController = controller; }
  /// An index into the boss's attacks.
  virtual int GetActionIndexFromState() = 0;
  void Validate(Validator& validator) const override;
  /// For the content check, with the states that it owns.
  virtual void CheckNames(const SkeletonCheck&) const {}
};

/// Random and fixed picks in turn, the fixed ones walking its attacks backwards from the last.
class SimpleBossPhase : public BaseBossPhase {
 public:
  int actionCount = 0;
  int nextFixedIndex = 0;

  int GetActionIndexFromState() override;
};

/// Opens with its transition.
class BossPhaseTypeA : public SimpleBossPhase {
 public:
  Owned<BaseBossState> transitionState;

  void OnInit(Ref<MissionBossTypeB> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;
};

/// And idles in its own way from then on.
class BossPhaseTypeB : public BossPhaseTypeA {
 public:
  Owned<BaseBossState> newIdleBossState;

  void OnInit(Ref<MissionBossTypeB> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;
};
