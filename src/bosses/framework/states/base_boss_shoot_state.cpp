/*
 * Runs an attack from entry to idle. Entering sets its length, plays the animation and opens fire
 * at once or at a start event; `Lasts` then waits for the clock or the end of the animation and
 * calls `EndState`. Subclasses override `StartAttack` and `StopAttack`, and the exit hook calls
 * the latter, so the guns are closed when the state is left. What fires over time lives in
 * `attack_`, which can end while the state goes on.
 */
#include "bosses/framework/states/base_boss_shoot_state.h"

#include "bosses/framework/base_boss_fsm.h"

RECORD(BaseBossShootStateA, BaseBossAttackState, handleAttackType, useEventStartAttack, eventStartAttack,
       useEventEndAttack, eventEndAttack, randomAttackTime, attackTime, maxAttackTime, standOnAttack, useMovePath,
       movePath);

void BaseBossShootStateA::Validate(Validator& validator) const {
  validator.Require(!IsTimed() || attackTime > 0, "a timed attack without an attackTime never ends");
  validator.Require(!useMovePath || !movePath.path.empty(), "useMovePath needs a path");
}

void BaseBossShootStateA::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackState::CheckNames(check);
  if (useEventStartAttack) check.Event(eventStartAttack);
  if (useEventEndAttack) check.Event(eventEndAttack);
}

void BaseBossShootStateA::OnEnter() { Run(Attack()); }

Routine BaseBossShootStateA::Attack() {
  BeginClock();
  BeginMove(0.5f);
  if (!useEventStartAttack) StartAttack();
  co_await Lasts();
}

void BaseBossShootStateA::BeginClock() {
  _currentAttackTime = GetAttackTime();
  Play(attackAnimLayer, attackAnim, /*loop=*/IsTimed(), animSpeed);
}

// Also for a subclass that enters in its own way.
void BaseBossShootStateA::OnExit() {
  BaseBossAttackState::OnExit();
  StopAttack();
}

Routine BaseBossShootStateA::Lasts() {
  // A start event starts it again on each loop of its animation.
  OnSkeletonEvent([this](const std::string& event) {
    if (useEventStartAttack && event == eventStartAttack) {
      StartAttack();
    } else if (!IsTimed() && useEventEndAttack && event == eventEndAttack) {
      // Only the firing ends here: the state still waits for the animation to finish before it
      // idles.
      StopAttack();
    }
  });
  if (IsTimed()) {
    if (_currentAttackTime <= 0) co_return;  // it lasts until something else ends it
    co_await CountDown(_currentAttackTime);
  } else {
    co_await AnimationEnds(attackAnim);
  }
  EndState();
}

void BaseBossShootStateA::BeginMove(float delay) {
  if (!useMovePath || bossController->isClone) return;
  // An earlier move would otherwise go on pulling at the same node as the new path.
  KillTweens(bossController->GetNode());
  bossController->Drift(movePath).Delay(delay);
}

void BaseBossShootStateA::RunAttack(Routine routine) { attack_.Begin(scope).Start(std::move(routine)); }

void BaseBossShootStateA::AfterWindUp(Action then) {
  // `BeginClock` loops a timed attack's animation, so without this the wind-up would play again.
  AttackEntry()->loop = false;
  attack_.Begin(scope).After(Seconds(AttackEntry()->Duration()), std::move(then));
}

void BaseBossShootStateA::StartAttack() {
  if (standOnAttack) HoldStill(true);
}

void BaseBossShootStateA::StopAttack() {
  // Undoes the pause from `StartAttack`, which would otherwise outlast the attack.
  if (standOnAttack) HoldStill(false);
  attack_.End();
}
