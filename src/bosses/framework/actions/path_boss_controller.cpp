/*
 * Moves a boss along tweened paths and turns its skeleton's callbacks into signals that routines
 * can await. FlyIn and BossMoveIdle both go through FlyPath, which keeps the current path in
 * `moveTweener`. An idle that runs out calls its stored action, and subclasses chain their steps
 * through it. Listen must come before PlayAppearAnimation, whose wait ends only with a completion
 * that Listen passes on, and Disarm undoes it at the end of the fight.
 */
#include "bosses/framework/actions/path_boss_controller.h"

#include "bosses/framework/base_boss_fsm.h"
#include "level/flow/gameplay_controller.h"
#include "player/control/input_manager.h"

COMPONENT(PathBossController, BaseBossController, delayEffectHurt, skeletonAnimation, playAnimAppear, appearAnimation,
          idleAnimation, shakeCam, appearPath, idlePath, idleAnimLayer);

void PathBossController::Validate(Validator& validator) const {
  BaseBossController::Validate(validator);
  if (!skeletonAnimation || !skeletonAnimation->data) return;  // reported already
  SkeletonCheck check{*skeletonAnimation->data, validator};
  check.Animation(idleAnimation);
  if (playAnimAppear) check.Animation(appearAnimation);
  check.Layer(idleAnimLayer);
}

void PathBossController::OnFirstFrame() {
  BaseBossController::OnFirstFrame();
  myBox = Get<Collider>();
}

void PathBossController::ShakeCamera(float seconds) const {
  if (shakeCam) GameplayController::Instance->inputManager->ShakeCamOnDam(seconds, 1, /*disableControl=*/false);
}

void PathBossController::FlyIn(Action then) {
  ShakeCamera(appearPath.moveTime);
  // The tween starts from where the boss is, and the first frame left it out of sight at y 100, so
  // it is placed first. An empty path starts at the origin.
  SetPosition(appearPath.path.empty() ? Vec3(0) : appearPath.path.front());
  FlyPath(appearPath, /*eased=*/true, /*looped=*/false).OnComplete(then);
}

Routine PathBossController::PlayAppearAnimation() {
  if (!playAnimAppear) co_return;
  appearCompleted = false;
  skeletonAnimation->SetAnimation(idleAnimLayer, appearAnimation, /*loop=*/false);
  // Queued now, so that the idle follows the appearance directly and does not wait for this
  // routine to wake.
  skeletonAnimation->AddAnimation(idleAnimLayer, idleAnimation, /*loop=*/true);
  co_await Next(animationCompleted, [this](Ref<TrackEntry> entry) { return entry->name == appearAnimation; });
  appearCompleted = true;
  co_await NextFrame();  // it goes on in the routines' turn, not inside the skeleton's call
}

void PathBossController::Listen() {
  skeletonAnimation->onComplete.Add({this, &PathBossController::OnAnimationComplete});
  skeletonAnimation->onEvent.Add({this, &PathBossController::HandleEvent});
}

// Each path replaces the one before, so that holding the newest holds the boss.
Tween PathBossController::FlyPath(const MovePath& path, bool eased, bool looped) {
  moveTweener.Kill();
  // A path is closed only when it is flown in a loop, so the arrival stays open even if its record
  // says closed.
  moveTweener = TweenPath(path.path, path.moveTime, {.type = path.pathType, .closed = looped && path.isClosePath});
  moveTweener.SetEase(eased ? path.easyType : Ease::Linear);
  // A loop number of 0 sets no loops, and the path is flown once.
  if (looped && path.loopNumber != 0) moveTweener.Loops(path.loopNumber, path.loopType);
  return moveTweener;
}

void PathBossController::BossMoveIdle(float time, Action then) {
  // The time and the action are stored before the idle starts, because Idle reads both from these
  // fields.
  currentIdleTime = time;
  onIdleEnd = then;
  skeletonAnimation->SetAnimation(idleAnimLayer, idleAnimation, /*loop=*/true);
  FlyPath(idlePath, /*eased=*/false, /*looped=*/true);
  idling_.Begin(this);
  if (time > 0) idling_.Start(Idle());  // one of no time idles until told otherwise
}

Routine PathBossController::Idle() {
  co_await CountDown(currentIdleTime);
  if (IsFighting()) std::exchange(onIdleEnd, nullptr)();  // taken first: what it starts may idle again at once
}

void PathBossController::Hurt() {
  if (MayFlash(delayEffectHurt)) HurtEffect();
}

void PathBossController::HurtEffect() {
  // Runs the old flash to its end first, so that the new one does not start from a half-red boss.
  hurtTweener.Kill(/*complete=*/true);
  hurtTweener = BaseBossFSM::FlashRed(skeletonAnimation);
}

void PathBossController::Disarm() {
  // The same pairs of object and method as in Listen, or the handlers would not be found and would
  // stay.
  skeletonAnimation->onComplete.Remove({this, &PathBossController::OnAnimationComplete});
  skeletonAnimation->onEvent.Remove({this, &PathBossController::HandleEvent});
  onIdleEnd = nullptr;
  if (myBox) myBox->SetEnabled(false);
  for (Ref limb : GetAllInChildren<Collider>()) limb->SetEnabled(false);  // nor do its limbs, on the way out
}
