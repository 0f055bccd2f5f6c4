// Attacks that go through phases: an alert, a start animation, a timed loop and an end animation, all on track 0.
#pragma once

#include "bosses/framework/states/base_boss_state.h"
#include "bosses/framework/states/with_guns.h"

/// What the phases share, and how the boss moves meanwhile.
class BaseBossAttackStateTemplateA : public BaseBossState {
 public:
  enum class AttackState { None, Alert, StartAttack, Attack, EndAttack };
  NESTED_ENUM(MoveType, IdleMove, StandOnAttack, AttackAtCenter);

  float overideIdleTime = 0;  // seconds of idling afterwards; 0 leaves it to the idle state
  float attackTime = 0;       // seconds of the phase Attack
  MoveType moveType = MoveType::IdleMove;

  void OnEnter() override {
    _currentState = AttackState::None;
    Hold([this] { StopAttack(); });
  }

 protected:
  virtual void SetState(AttackState state) = 0;
  virtual void StartAttack();
  /// At the end of the phase Attack, and again as it is left.
  virtual void StopAttack();
  /// Enters the phase, after moving to the centre if it attacks there.
  void BeginWith(AttackState first);

  AttackState _currentState = AttackState::None;
  float _currentAttackTime = 0;  // seconds left
};

/// A start animation and the loop.
class BaseBossAttackStateTemplateB : public BaseBossAttackStateTemplateA {
 public:
  std::string startAttackAnim, attackAnim;
  float animSpeed = 1;  // of the loop

  void OnEnter() override;
  void OnAnimationComplete(Ref<TrackEntry> entry) override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void SetState(AttackState state) override;
  virtual AttackState FirstPhase() const { return AttackState::StartAttack; }
  /// What follows the loop.
  virtual void WindDown() { GoIdle(overideIdleTime); }
  /// Counts `seconds`, a field of this state, down frame by frame, and then enters `next`.
  Routine Phase(float& seconds, AttackState next);
};

/// With an end animation.
class BaseBossAttackStateTemplateC : public BaseBossAttackStateTemplateB {
 public:
  std::string endAttackAnim;

  void OnAnimationComplete(Ref<TrackEntry> entry) override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void WindDown() override;
};

struct AnimEventAction {
  std::string animEvent;
  Event<> action;
};

/// With an end animation, and calls that the template binds to its phases and to its animations' events.
class BaseBossAttackStateTemplateD : public BaseBossAttackStateTemplateC {
 public:
  Event<> onStartAttack, onAttack, onEndAttack;
  std::vector<AnimEventAction> listAnimEventAction;

  void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void SetState(AttackState state) override;
};

/// With an end animation, and an alert that shows from before the start animation until the loop.
class BaseBossAttackStateTemplateE : public BaseBossAttackStateTemplateC {
 public:
  float alertTime = 1.5f;  // seconds before the start animation
  Optional<Particles> ptcsAlert;

 protected:
  void SetState(AttackState state) override;
  AttackState FirstPhase() const override { return AttackState::Alert; }

 private:
  float currentAlertTime = 0;  // seconds left
};

class BossStateCShootATemplateB : public WithGuns<BaseBossAttackStateTemplateB> {};
class BossStateCShootATemplateC : public WithGuns<BaseBossAttackStateTemplateC> {};
class BossStateCShootATemplateD : public WithGuns<BaseBossAttackStateTemplateD> {};
class BossStateCShootBTemplateE : public WithDelayedGuns<BaseBossAttackStateTemplateE> {};
