/*
 * Carries a boss from its entrance through the pauses between attacks to its death. An entrance
 * flies in, plays its animation, readies the boss to be hurt and hands the subclass's first attack
 * to the idling move as a callback. Idling counts down and reports its end to the boss, and a
 * phase transition goes back to idling when its animation completes. A clone has no flight or
 * drift of its own here and only waits as long.
 */
#include "bosses/framework/states/lifecycle_states.h"

#include "bosses/framework/base_boss_fsm.h"
#include "level/effects/effect_container.h"
#include "level/flow/gameplay_controller.h"
#include "player/control/input_manager.h"

RECORD(BaseBossAppearState, BaseBossState, appearAnimation, movePath);
RECORD(BossAppearState, BaseBossAppearState);
RECORD(BossAppearStateB, BaseBossAppearState);
RECORD(BossIdleState, BaseBossState, idleTime, randomIdleTime, idleAnimation, movePath);
RECORD(BossDeathState, BaseBossState, delayEndGame);
RECORD(BossDeathStateA, BossDeathState, onEnter);
RECORD(BossPhaseTransitionState, BaseBossState, transitionAnim, animSpeed, animLayer, endAnimMix, overideIdleTime,
       standing);

void BaseBossAppearState::OnEnter() {
  moveComplete = false;
  // A clone may be sent into its first attack before its own animation is over, and a boss that fights in phases
  // into its first transition: either way it can be hurt from then on.
  Hold([this] {
    if (!bossController->canTakeDamage) bossController->BossReadyFight();
  });
  GameplayController::Instance->inputManager->ShakeCamOnDam(movePath.moveTime, 1, /*disableControl=*/false);
  Run(Appear());
}

// A clone only waits out the flight, for its partner's boss places it. The others go on inside the flight's end.
Routine BaseBossAppearState::Appear() {
  if (bossController->isClone) {
    co_await Seconds(movePath.moveTime);
  } else {
    // The flight ends by a tween's callback and not by a timer, so the routine passes on its own
    // task, suspends at `Held()` and is resumed there by `Continue`.
    Task appearing = Task::Current();
    // Set before the tween, so that the flight begins at the path's first point. An empty path
    // puts the boss at the origin.
    bossController->SetPosition(movePath.path.empty() ? Vec3(0) : movePath.path.front());
    bossController->TweenPath(movePath.path, movePath.moveTime, {.type = movePath.pathType})
        .SetEase(movePath.easyType)
        .OnComplete({appearing.Token(), [appearing] { appearing.Continue(); }});
    co_await Held();
  }
  moveComplete = true;

  Play(BaseBossFSM::idleAnimLayer, appearAnimation, /*loop=*/false);
  co_await AnimationEnds(appearAnimation);
  bossController->BossReadyFight();
  bossController->BossMoveIdle({this, &BaseBossAppearState::FirstAttack}, 0);
}

void BossAppearState::OnEnter() {
  // Before the base entrance, so that tweens already on the clone stand still all through it.
  if (bossController->isClone) PauseTweens(bossController);
  BaseBossAppearState::OnEnter();
}

void BossAppearState::FirstAttack() { bossController->CallActionAttack(bossController->startAttackStateIndex); }

void BossAppearStateB::FirstAttack() { bossController->CallActionAttack(); }

void BossIdleState::Validate(Validator& validator) const {
  // The least time possible must be positive, and the pair may be given in either order: 3 s with
  // (-3, 1) or (1, -3) can come to 0 and is refused.
  validator.Require(idleTime + std::min(randomIdleTime.x, randomIdleTime.y) > 0, "an idle time of 0 never ends");
}

void BossIdleState::OnEnter() {
  Play(BaseBossFSM::idleAnimLayer, idleAnimation, /*loop=*/true);
  if (bossController->isClone) {
    PauseTweens(bossController);
  } else {
    bossController->Drift(movePath);
  }
  // A positive time on the boss replaces the state's own, and the random part is added to either:
  // 1.5 on the boss with (0, 1) idles for 1.5 to 2.5 s.
  currentIdleTime = bossController->currentIdleTime > 0 ? bossController->currentIdleTime : idleTime;
  currentIdleTime += Random::Range(randomIdleTime.x, randomIdleTime.y);
  disposable = Run(Idle());
}

Routine BossIdleState::Idle() {
  if (currentIdleTime <= 0) co_return;  // the content check refuses it: it would idle for ever
  co_await Seconds(currentIdleTime);
  bossController->OnMoveIdleEnd();
}

void BossDeathState::OnEnter() {
  // Entering again while dying changes nothing, or the explosion and the end of the wave would
  // come twice. The routine must outlast the boss being switched off, as its last wait comes after
  // that.
  if (!std::exchange(isDead, true)) RunFor(this, Die());
}

Routine BossDeathState::Die() {
  KillTweens(bossController->GetNode());
  for (int track = 0; track < BaseBossFSM::kAnimLayers; ++track) BossSkeleton()->SetEmptyAnimation(track, 0.5f);
  SimplePool::Spawn(EffectContainer::Instance->Boss_Die_effect, bossController->centerPoint->Position());
  co_await RealSeconds(2);
  bossController->SetActive(false);
  co_await RealSeconds(delayEndGame);
  // With the default delay of 1 the wave ends three real seconds after the death began, whatever
  // the game's time scale.
  bossController->CallEndWave();
}

void BossDeathStateA::OnEnter() {
  BossDeathState::OnEnter();
  onEnter();
}

void BossPhaseTransitionState::CheckNames(const SkeletonCheck& check) const {
  check.Animation(transitionAnim);
  check.Layer(animLayer);
}

void BossPhaseTransitionState::OnEnter() {
  Play(animLayer, transitionAnim, /*loop=*/false, animSpeed);
  // Otherwise a drift begun by the idle state goes on under the animation.
  if (standing) KillTweens(bossController->GetNode());
}

void BossPhaseTransitionState::OnAnimationComplete(Ref<TrackEntry> entry) {
  // Animations on other tracks complete here too, so the name decides.
  if (entry->name == transitionAnim) GoIdle(overideIdleTime);
}
