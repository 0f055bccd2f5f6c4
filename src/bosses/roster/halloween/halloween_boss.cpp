/*
 * Runs the halloween boss, its pumpkin gun, a pumpkin bomb and the objects that leave with the
 * boss. The boss and those objects meet through two statics: a signal that it raises at death, and
 * a flag that it sets just before. Objects of `ID` 1 also poll the flag, so they go even if they
 * appear after the signal. The gun swaps sides on each `Shoot` and then spawns pooled pumpkins
 * until it is stopped.
 */
#include "bosses/roster/halloween/halloween_boss.h"

#include "core/patterns/simple_pool.h"
#include "level/flow/gameplay_controller.h"
#include "level/patterns/trel_base_shot.h"
#include "player/control/input_manager.h"

COMPONENT(BossHalloween, BaseBossFSM);
COMPONENT(PumpkinSpawn, BossCustomShoot, spawnLeft, spawnRight, pumpkinLeft, pumpkinRight);
COMPONENT(DestroyCirclePumpkin, Component, skeletonAnimation, firstStateAnim, secondStateAnim, timespan);
COMPONENT(HalloweenDestroy, Component, ID);

// The boss

void BossHalloween::Validate(Validator& validator) const {
  BaseBossFSM::Validate(validator);
  validator.Require(Get<PolygonCollider>() != nullptr, "it is hit on a polygon");
  validator.Require(ChildCount() >= 3, "its first and third children are shown after seven seconds");
}

void BossHalloween::OnFirstFrame() {
  // Both statics outlast a single boss, so the flag and the listeners of an earlier fight are
  // dropped before this one begins.
  HalloweenDead = false;
  OnCheckBossDeath.Clear();
  _collider = Get<PolygonCollider>();
  box = ChildCount() > 0 ? Child(0) : nullptr;
  effect = ChildCount() > 2 ? Child(2) : nullptr;
  BaseBossFSM::OnFirstFrame();
  disposable = Start(Uncover());
}

Routine BossHalloween::Uncover() {
  co_await Seconds(kUncoverAfter);
  if (box) box->SetActive(true);
  if (effect) effect->SetActive(true);
  if (_collider) _collider->SetEnabled(true);
}

// Only when something waits for its death: then every pool is forgotten, and what vanishes with it goes.
void BossHalloween::OnBossDeath() {
  BaseBossFSM::OnBossDeath();
  if (!OnCheckBossDeath.Any()) return;
  HalloweenDead = true;
  SimplePool::ClearPool();
  // This also stops `Uncover`, so a boss that dies within its first seven seconds is not unveiled
  // afterwards.
  StopRoutines();
  OnCheckBossDeath();
}

// The pumpkins

void PumpkinSpawn::Validate(Validator& validator) const {
  validator.Require(!spawnLeft.empty() && !spawnRight.empty(), "pumpkins roll in from a point on each side");
}

void PumpkinSpawn::Shoot() {
  isShooting = true;
  // `isleft` remembers the side used last. It starts false, so the first stream comes from the
  // left and heads for x 10, the next from the right for x -10.
  bool fromLeft = !isleft;
  pumpkinObj = fromLeft ? pumpkinLeft : pumpkinRight;
  spawnPos = fromLeft ? spawnLeft : spawnRight;
  xMove = fromLeft ? 10 : -10;
  isleft = !isleft;
  GameplayController::Instance->inputManager->ShakeCamOnDam(10, 0.2f, /*disableControl=*/false);
  if (Parent()) {
    SetParent(nullptr, Keep::World);
    SetPosition(Vec3(0));
  }
  disposable.Begin(this).Start(Roll());
}

Routine PumpkinSpawn::Roll() {
  // Left alone, the roll lasts about 250 seconds: 1000 pumpkins, a quarter of a second apart.
  for (int tick = 0; tick < 1000; ++tick) {
    co_await (tick == 0 ? NextFrame() : Seconds(0.25f));
    Spawn();
  }
}

void PumpkinSpawn::Spawn() {
  Ref<Node> from = spawnPos[Random::Range(0, static_cast<int>(spawnPos.size()))];
  Ref pumpkin = SimplePool::Spawn(pumpkinObj, from->Position());
  // `xMove` is the x to reach, not a distance, while y falls by 10. A pumpkin from (-4, 6) ends at
  // (10, -4), in a straight line because both tweens are linear and equally long.
  pumpkin->TweenAxis(Pose::Position, Axis::X, xMove, 3).SetEase(Ease::Linear);
  pumpkin->TweenAxis(Pose::Position, Axis::Y, from->Position().y - 10, 3).SetEase(Ease::Linear);
}

void PumpkinSpawn::StopShoot() {
  isShooting = false;
  disposable.End();
}

// The pumpkin bomb

void DestroyCirclePumpkin::Validate(Validator& validator) const {
  SkeletonCheck{*skeletonAnimation->data, validator}.Animations({firstStateAnim, secondStateAnim});
}

void DestroyCirclePumpkin::OnEnable() {
  skeletonAnimation->Reset();
  skeletonAnimation->SetAnimation(0, firstStateAnim, /*loop=*/false);
  disposable = Start(Play());
}

Routine DestroyCirclePumpkin::Play() {
  co_await NextFrame();
  Ref<TrackEntry> second = skeletonAnimation->SetAnimation(0, secondStateAnim, /*loop=*/false);
  co_await Seconds(second->Duration());
  if (Ref pattern = Get<TrelBaseShot>()) {
    pattern->StopRoutines();
    pattern->SetEnabled(false);
  }
  SetActive(false);
}

// What vanishes with the boss

void HalloweenDestroy::OnEnable() {
  BossHalloween::OnCheckBossDeath.Add({this, &HalloweenDestroy::OnDeath});
  if (ID == 1) Start(VanishAfterTheBoss());
}

void HalloweenDestroy::OnDeath() {
  // A listener stays in the signal after it is hidden, so it may be called when there is nothing
  // left to hide.
  if (IsActive()) SetActive(false);
}

Routine HalloweenDestroy::VanishAfterTheBoss() {
  co_await Until([] { return BossHalloween::HalloweenDead; });
  SetActive(false);
  BossHalloween::OnCheckBossDeath.Clear();
}
