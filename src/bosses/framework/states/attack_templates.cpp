/*
 * Drives an attack from phase to phase through SetState, which each template extends and passes on
 * to its base. OnEnter picks the first phase. After that, timed phases move on when their
 * countdown routine ends, and animated ones when OnAnimationComplete sees the right animation
 * finish. The last step is GoIdle, reached straight from the loop or after an end animation.
 */
#include "bosses/framework/states/attack_templates.h"

#include "bosses/framework/base_boss_fsm.h"

RECORD(BaseBossAttackStateTemplateA, BaseBossState, overideIdleTime, attackTime, moveType);
RECORD(BaseBossAttackStateTemplateB, BaseBossAttackStateTemplateA, startAttackAnim, attackAnim, animSpeed);
RECORD(BaseBossAttackStateTemplateC, BaseBossAttackStateTemplateB, endAttackAnim);
FIELDS(AnimEventAction, animEvent, action);
RECORD(BaseBossAttackStateTemplateD, BaseBossAttackStateTemplateC, onStartAttack, onAttack, onEndAttack,
       listAnimEventAction);
RECORD(BaseBossAttackStateTemplateE, BaseBossAttackStateTemplateC, alertTime, ptcsAlert);
RECORD(BossStateCShootATemplateB, BaseBossAttackStateTemplateB, listCustomAttackConfigA);
RECORD(BossStateCShootATemplateC, BaseBossAttackStateTemplateC, listCustomAttackConfigA);
RECORD(BossStateCShootATemplateD, BaseBossAttackStateTemplateD, listCustomAttackConfigA);
RECORD(BossStateCShootBTemplateE, BaseBossAttackStateTemplateE, stopAtackBeforeEndStateTime, listCustomAttackConfigB);

void BaseBossAttackStateTemplateA::BeginWith(AttackState first) {
  constexpr float kSecondsFromEdge = 3.5f;
  if (moveType != MoveType::AttackAtCenter) return SetState(first);
  // Stops movement already under way, which would pull against the move to the centre.
  KillTweens(bossController->GetNode());
  // The time shrinks with the distance: with a half view of 5, a boss at x = 2.5 takes 1.75 s and
  // one at the edge the full 3.5 s.
  float seconds = kSecondsFromEdge * std::abs(bossController->Position().x) / (Camera::View().Size().x / 2);
  Own(bossController->TweenAxis(Pose::Position, Axis::X, 0, seconds)).OnComplete({this, [this, first] {
                                                                                    SetState(first);
                                                                                  }});
}

void BaseBossAttackStateTemplateA::StartAttack() {
  if (moveType == MoveType::StandOnAttack) HoldStill(true);
}

// Also runs when the state is left, so a boss that is pulled out in mid-attack doesn't stay held
// still. An override has to bear being called twice, or without a StartAttack before it.
void BaseBossAttackStateTemplateA::StopAttack() {
  if (moveType == MoveType::StandOnAttack) HoldStill(false);
}

void BaseBossAttackStateTemplateB::CheckNames(const SkeletonCheck& check) const {
  check.Animation(startAttackAnim);
  check.Animation(attackAnim);
}

void BaseBossAttackStateTemplateB::OnEnter() {
  BaseBossAttackStateTemplateA::OnEnter();
  BeginWith(FirstPhase());
}

void BaseBossAttackStateTemplateB::SetState(AttackState state) {
  _currentState = state;
  // This phase has no timer; the end of startAttackAnim moves it on.
  if (state == AttackState::StartAttack) {
    Play(BaseBossFSM::idleAnimLayer, startAttackAnim, /*loop=*/false);
  } else if (state == AttackState::Attack) {
    // The countdown works on this copy, so attackTime keeps its full value for the next time.
    _currentAttackTime = attackTime;
    StartAttack();
    Play(BaseBossFSM::idleAnimLayer, attackAnim, /*loop=*/true, animSpeed);
    Run(Phase(_currentAttackTime, AttackState::EndAttack));
  } else if (state == AttackState::EndAttack) {
    StopAttack();
    WindDown();
  }
}

// The routine holds the reference across frames, long after the SetState that started it has
// returned, so a local variable would dangle.
Routine BaseBossAttackStateTemplateB::Phase(float& seconds, AttackState next) {
  co_await CountDown(seconds);
  SetState(next);
}

void BaseBossAttackStateTemplateB::OnAnimationComplete(Ref<TrackEntry> entry) {
  // The phase is tested as well as the name, so if the loop uses the same animation, its
  // completions don't start the attack over.
  if (_currentState == AttackState::StartAttack && entry->name == startAttackAnim) SetState(AttackState::Attack);
}

void BaseBossAttackStateTemplateC::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackStateTemplateB::CheckNames(check);
  check.Animation(endAttackAnim);
}

// Puts off going idle until this animation completes; OnAnimationComplete does it then.
void BaseBossAttackStateTemplateC::WindDown() { Play(BaseBossFSM::idleAnimLayer, endAttackAnim, /*loop=*/false); }

void BaseBossAttackStateTemplateC::OnAnimationComplete(Ref<TrackEntry> entry) {
  if (_currentState == AttackState::EndAttack && entry->name == endAttackAnim) return GoIdle(overideIdleTime);
  BaseBossAttackStateTemplateB::OnAnimationComplete(entry);
}

void BaseBossAttackStateTemplateD::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackStateTemplateC::CheckNames(check);
  for (const AnimEventAction& bound : listAnimEventAction) check.Event(bound.animEvent);
}

void BaseBossAttackStateTemplateD::SetState(AttackState state) {
  // The base goes first, so the bound calls find the phase already entered: onAttack comes after
  // StartAttack, and onEndAttack after StopAttack.
  BaseBossAttackStateTemplateC::SetState(state);
  if (state == AttackState::StartAttack) onStartAttack();
  if (state == AttackState::Attack) onAttack();
  if (state == AttackState::EndAttack) onEndAttack();
}

void BaseBossAttackStateTemplateD::HandleSkeletonEvent(Ref<TrackEntry>, const std::string& event) {
  // Every entry with this event's name is called, in list order and whatever the phase.
  for (const AnimEventAction& bound : listAnimEventAction) {
    if (bound.animEvent == event) bound.action();
  }
}

void BaseBossAttackStateTemplateE::SetState(AttackState state) {
  if (state == AttackState::Alert) {
    currentAlertTime = alertTime;
    if (ptcsAlert) ptcsAlert->Play();
    // Stops the alert if the state is left before the loop begins.
    Hold([this] {
      if (ptcsAlert) ptcsAlert->Stop();
    });
    Run(Phase(currentAlertTime, AttackState::StartAttack));
  }
  // The alert plays on through the start animation: with an alertTime of 1.5 it shows for 1.5 s
  // plus the length of that animation.
  if (state == AttackState::Attack && ptcsAlert) ptcsAlert->Stop();
  // For Alert the base only records the phase, as none of its branches match.
  BaseBossAttackStateTemplateC::SetState(state);
}
