/*
 * Runs the entry of a boss and two of its attacks, each as a state whose OnEnter starts a routine
 * kept in `disposable`. The entry places the borders, flies the boss in, declares it ready and
 * hands over to the idle move, which leads to the first attack. Each attack gives Hold the code
 * that stops its guns, counts its time down and then goes idle. The guns keep their own tweens, so
 * a Start must be matched by a Stop, which also sends the moved parts home. A clone follows the
 * same clock, but these states do not set its position.
 */
#include "bosses/roster/boss15/boss15_states.h"

#include "bosses/framework/base_boss_fsm.h"
#include "level/flow/gameplay_controller.h"
#include "player/control/input_manager.h"

RECORD(Boss15AppearState, BaseBossState, tfBorderParent, tfBorderLeft, tfBorderRight, movePath);
FIELDS(Boss15AttackStateA::BeamGun, gun, tfGun1, tfGun2, offsetMoveRange, moveTime);
RECORD(Boss15AttackStateA, BaseBossState, overideIdleTime, attackTime, listBeamGun, listCustomAttackConfigB);
FIELDS(Boss15AttackStateC::ReflectBeamGun, tfGun, gun, rotationSpeedReady, rotationSpeedAttack, readyShootAngle,
       limitRotationLeft, limitRotationRight);
RECORD(Boss15AttackStateC, BaseBossState, overideIdleTime, attackTime, listReflectBeamGun);

// The entry

void Boss15AppearState::Validate(Validator& validator) const {
  validator.Require(tfBorderLeft->IsUnder(tfBorderParent) && tfBorderRight->IsUnder(tfBorderParent),
                    "both borders lie under tfBorderParent");
  validator.Require(!tfBorderParent->IsActiveSelf(), "the borders show only 3 s into the entry");
  validator.Require(movePath.moveTime > 0 && !movePath.path.empty(), "the entry needs a path and a time");
}

void Boss15AppearState::OnInit(Ref<BaseBossFSM> controller) {
  BaseBossState::OnInit(controller);
  Ref camera = Camera::Main();
  // The borders hang under a parent that rides with the camera, so they are placed in local units.
  // With the camera at x 0 and a view 10 wide, they stand at -5 and 5.
  _halfCamSize = Camera::View().Size() / 2.f;
  tfBorderParent->SetParent(camera, Keep::World);
  tfBorderParent->SetLocalPosition(Vec3(0, 0, 10));
  float edge = camera->Position().x + _halfCamSize.x;
  tfBorderLeft->SetLocalPosition(Vec3(-edge, 0, 0));
  tfBorderRight->SetLocalPosition(Vec3(edge, 0, 0));
}

void Boss15AppearState::OnEnter() {
  moveComplete = false;
  GameplayController::Instance->inputManager->ShakeCamOnDam(movePath.moveTime, 1, /*disableControl=*/false);
  // The original jumps to the first point of its path, or to the origin if the path is empty. A
  // clone stays where it is, with its tweens paused.
  if (bossController->isClone) {
    PauseTweens(bossController->GetNode());
  } else {
    bossController->SetPosition(movePath.path.empty() ? Vec3(0) : movePath.path.front());
  }
  disposable = Run(Enter());
}

Routine Boss15AppearState::Enter() {
  // With a moveTime of 2, the borders show at 3 s, the flight begins at 5 s and the boss arrives
  // at about 7 s.
  co_await Seconds(3);
  tfBorderParent->SetActive(true);
  co_await Seconds(2);
  co_await Travel(movePath.moveTime, [this] {
    return bossController->TweenPath(movePath.path, movePath.moveTime, {.type = movePath.pathType})
        .SetEase(movePath.easyType);
  });
  Arrive();
}

void Boss15AppearState::Arrive() {
  moveComplete = true;
  bossController->BossReadyFight();
  if (!IsCurrent()) return;  // sent on already, as a clone may be
  // For a clone the action stays empty, so this state chooses no first attack for it.
  Action first;
  if (!bossController->isClone) {
    first = {bossController, [boss = bossController] { boss->CallActionAttack(boss->startAttackStateIndex); }};
  }
  bossController->BossMoveIdle(first, 0);
}

// The sliding beams

void Boss15AttackStateA::BeamGun::Start() {
  gun->Shoot();
  // The origins are read before any slide begins, since both the slide's far end and the way home
  // in Stop are measured from them.
  originPosGun1 = tfGun1->LocalPosition();
  originPosGun2 = tfGun2->LocalPosition();
  tweenGun1 = Slide(tfGun1, originPosGun1, tweenGun1);
  tweenGun2 = Slide(tfGun2, originPosGun2, tweenGun2);
}

// It holds still through the warning and a moment more, then slides to and fro.
Tween Boss15AttackStateA::BeamGun::Slide(Ref<Node> part, Vec3 origin, Tween& tween) {
  // At the start the part is at its origin, so this distance is the size of offsetMoveRange.x, and
  // the first tween goes nowhere and merely waits. With a range of (-1, 3) and a moveTime of 2 it
  // lasts 2 * 1 / 4 = 0.5 s, after the delay.
  float pause = glm::distance(Vec2(part->LocalPosition()), Vec2(origin.x, origin.y + offsetMoveRange.x));
  return part->TweenAxis(Pose::LocalPosition, Axis::X, origin.x, moveTime * pause / Range())
      .SetEase(Ease::Linear)
      .Delay(gun->alertTime + 0.5f)
      .OnComplete({part, [this, part, origin, &tween] {
                     // The endless slide replaces the finished wait in the same field, so Stop
                     // kills whichever of the two is there. The callback keeps pointers into this
                     // BeamGun, so listBeamGun must not be resized while a beam runs.
                     tween = part->TweenAxis(Pose::LocalPosition, Axis::X, origin.x + offsetMoveRange.y, moveTime)
                                 .SetEase(Ease::Linear)
                                 .Loops(kForever, Loop::Yoyo);
                   }});
}

void Boss15AttackStateA::BeamGun::Stop() {
  gun->StopShoot();
  // The slide loops for ever on the same axis as the way home, so it has to die before Return
  // starts.
  tweenGun1.Kill();
  tweenGun2.Kill();
  tweenGun1 = Return(tfGun1, originPosGun1);
  tweenGun2 = Return(tfGun2, originPosGun2);
}

Tween Boss15AttackStateA::BeamGun::Return(Ref<Node> part, Vec3 origin) const {
  // The way home keeps the pace of the slide: 3 units off, with a range of 4 and a moveTime of 2,
  // takes 1.5 s.
  float way = glm::distance(Vec2(part->LocalPosition()), Vec2(origin));
  return part->TweenAxis(Pose::LocalPosition, Axis::X, origin.x, moveTime * way / Range()).SetEase(Ease::Linear);
}

// Attack A

void Boss15AttackStateA::Validate(Validator& validator) const {
  validator.Require(attackTime > 0, "an attack without an attackTime never ends");
  for (const BeamGun& beam : listBeamGun) {
    // Range() divides the tween times, so equal values would divide by zero.
    validator.Require(beam.offsetMoveRange.x != beam.offsetMoveRange.y,
                      "a beam's offsetMoveRange needs an x and a y that differ");
    validator.Require(beam.tfGun1 != beam.tfGun2, "a beam slides two parts");
    validator.Require(beam.moveTime > 0, "a beam needs a moveTime");
  }
}

void Boss15AttackStateA::OnEnter() {
  currentAttackTime = attackTime;
  isAttacking = true;
  Hold([this] {
    isAttacking = false;
    for (BeamGun& beam : listBeamGun) beam.Stop();
    for (const CustomAttackConfigB& config : listCustomAttackConfigB) config.Stop();
  });
  disposable = Run(Attack());
  // Each frame the attack's clock goes first: a gun whose wait ends with the attack does not join in.
  for (size_t i = 0; i < listCustomAttackConfigB.size(); ++i) disposable.Start(JoinIn(i));
}

Routine Boss15AttackStateA::Attack() {
  for (BeamGun& beam : listBeamGun) beam.Start();
  // JoinIn reads its delay from this array, so Attack has to be started before the guns' routines.
  arrayDelayAttackTime.resize(listCustomAttackConfigB.size());
  for (size_t i = 0; i < listCustomAttackConfigB.size(); ++i) {
    const CustomAttackConfigB& config = listCustomAttackConfigB[i];
    arrayDelayAttackTime[i] = config.delayAttack;
    if (config.delayAttack > 0 && config.efxPrepShooting) config.efxPrepShooting->Play();
  }
  co_await CountDown(currentAttackTime);
  GoIdle(overideIdleTime);
}

// Counted from the frame that the attack begins.
Routine Boss15AttackStateA::JoinIn(size_t gun) {
  // This frame's time comes off first: a delay of 0.5 with a frame of 0.02 leaves 0.48 to wait. A
  // delay of 0 drops below zero at once and the gun fires without waiting.
  if ((arrayDelayAttackTime[gun] -= Time::Delta()) > 0) co_await CountDown(arrayDelayAttackTime[gun]);
  const CustomAttackConfigB& config = listCustomAttackConfigB[gun];
  if (config.efxPrepShooting) config.efxPrepShooting->Stop();
  config.Start(bossController);
}

// The glancing lasers

void Boss15AttackStateC::ReflectBeamGun::Start(bool leftFirst) {
  // The rest angle is taken at the first start alone, because a later start may catch the gun
  // still turning back from the last attack.
  if (!std::exchange(init, true)) originAngle = tfGun->LocalEuler();
  KillTweens(tfGun);
  // The turn takes the same time whatever the angle: 2 s at a rotationSpeedReady of 35. The gun
  // fires when the turn completes.
  tfGun->TweenTurn(readyShootAngle, 70 / rotationSpeedReady, Pose::LocalEuler)
      .SetEase(Ease::Linear)
      .OnComplete({tfGun, [this, leftFirst] {
                     gun->Shoot();
                     Sweep(leftFirst);
                   }});
}

// To one limit after a second's rest, then to the other, for as long as it fires.
void Boss15AttackStateC::ReflectBeamGun::Sweep(bool left) const {
  KillTweens(tfGun);
  // At a rotationSpeedAttack of 30 each leg is 1 s of rest and 2 s of turning. That holds for the
  // first leg too, which sets out from readyShootAngle.
  tfGun->TweenTurn(left ? limitRotationLeft : limitRotationRight, 60 / rotationSpeedAttack, Pose::LocalEuler)
      .SetEase(Ease::Linear)
      .Delay(1)
      .OnComplete({tfGun, [this, left] { Sweep(!left); }});
}

void Boss15AttackStateC::ReflectBeamGun::Stop() const {
  gun->StopShoot();
  KillTweens(tfGun);
  Vec3 now = tfGun->LocalEuler();
  float angle = now == Vec3(0) || originAngle == Vec3(0) ? 0 : glm::distance(now, originAngle);
  tfGun->TweenTurn(originAngle, angle / rotationSpeedReady, Pose::LocalEuler).SetEase(Ease::Linear);
}

// Attack C

void Boss15AttackStateC::Validate(Validator& validator) const {
  validator.Require(attackTime > 0, "an attack without an attackTime never ends");
  for (const ReflectBeamGun& laser : listReflectBeamGun) {
    // Both speeds are divisors of the turning times.
    validator.Require(laser.rotationSpeedReady > 0 && laser.rotationSpeedAttack > 0,
                      "a laser's rotation speeds must be above 0");
    validator.Require(laser.gun->IsUnder(laser.tfGun), "a laser turns with its tfGun");
  }
}

void Boss15AttackStateC::OnInit(Ref<BaseBossFSM> controller) {
  BaseBossState::OnInit(controller);
  _moveCenterTime = 3.5f;
  haflCamSizeX = Camera::View().Size().x / 2;
}

void Boss15AttackStateC::OnEnter() {
  currentAttackTime = attackTime;
  Hold([this] {
    for (const ReflectBeamGun& laser : listReflectBeamGun) laser.Stop();
  });
  disposable = Run(Attack());
}

Routine Boss15AttackStateC::Attack() {
  // The glide is in proportion to the distance from the middle, 3.5 s from the edge of the view:
  // at x 2 with a half width of 5 it takes 1.4 s. A clone waits as long without moving.
  float glide = std::abs(_moveCenterTime * bossController->Position().x / haflCamSizeX);
  if (!bossController->isClone) {
    KillTweens(bossController->GetNode());
    bossController->TweenAxis(Pose::Position, Axis::X, 0, glide);
  }
  if (glide > 0) co_await Seconds(std::min(glide, attackTime));
  // The glide is paid out of attackTime. With an attackTime of 6, a glide of 1.4 leaves 4.6 s for
  // the lasers, their turn to the ready angle included; a glide of 7 is cut off at 6 s and no
  // laser starts.
  if (glide <= attackTime) {
    // Drawn once for the whole attack, so the lasers sweep to the same side together.
    bool leftFirst = Random::Range(0.f, 1.f) > 0.5f;
    for (ReflectBeamGun& laser : listReflectBeamGun) laser.Start(leftFirst);
  }
  currentAttackTime = attackTime - glide;
  if (currentAttackTime > 0) co_await Seconds(currentAttackTime);
  currentAttackTime = 0;
  GoIdle(overideIdleTime);
}
