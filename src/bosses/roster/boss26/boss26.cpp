/*
 * Drives five guns of one boss and the mines that burst into bullets. Most timed steps sit in a
 * handle or scope that StopShoot ends, but a beam already lit and the closing volley of ten run
 * outside them and go on after a stop. Two of the guns turn engines toward the ship and bring them
 * back to the same rest angles. The mines return to a pool as they burst, so what a flight changes
 * has to be set again at the next use.
 */
#include "bosses/roster/boss26/boss26.h"

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/roster/roster_parts.h"
#include "core/effects/sprite_effects.h"
#include "core/patterns/simple_pool.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "enemies/patterns/shots/nway_shots.h"

COMPONENT(Boss26Skill2, BossCustomShoot, playerTarget, engineLeft, engineRight, lineLeft, lineRight, boxLeft, boxRight,
          animEngineLeft, animEngineRight, _animation, leftEffect, rightEffect, alertLeft, aleerRight, ChaseSpeed,
          UVTime, audioLaze, initialBeamOffset, animateUVTime, targetPosLeft, targetPosRight, stopShooting);
COMPONENT(Boss26Skill3, BossCustomShoot, _trelBaseShot, _customShootBullet, effectShoot, time, repeat);
COMPONENT(Boss26Skill4, BossCustomShoot, left, right, mid, _left, _right, _mid, bossFSM, timer, canShootHead);
COMPONENT(Boss26Skill5, BossCustomShoot, leftEngine, righEngie, playerTransform, leftGun, righGun, bubbleGun,
          leftEffect, rightEffect, isRotate, angelVecLeft, angelVecRight);
COMPONENT(Boss26Skill6, BossCustomShoot, FourBullet, TenBullet);
COMPONENT(Boss26Mine, Component, trelBaseShot, skeletonAnimation, FirstAnim, SecondAnim, effect, _collider, randomX,
          randomY, audioShoot, randomVec);
COMPONENT(Boss26MineSmaller, Component, _trelBaseShot, effect);

namespace {

// The chasing and the tracking gun both end here, so the next attack finds the engines at the same
// angles whichever ran last.
void RestEngines(Ref<Node> left, Ref<Node> right) {
  left->TweenTurn(Vec3(0, 0, Boss26Skill2::kLeftRest), 0.4f);
  right->TweenTurn(Vec3(0, 0, Boss26Skill2::kRightRest), 0.4f);
}

// False for a pattern that is not set as well as for one whose object is off; the two kinds of
// mine act differently on it.
bool Ready(Ref<TrelBaseShot> pattern) { return pattern && pattern->IsActive(); }

}  // namespace

// Chasing beams.

void Boss26Skill2::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  for (auto [engine, rest] : {std::pair{engineLeft, kLeftRest}, {engineRight, kRightRest}}) {
    // The difference is taken around the circle, so a rest of 0 also passes when the engine reads
    // 359.8.
    validator.Require(std::abs(DeltaAngle(engine->Angle(), rest)) < 0.5f,
                      fmt::format("{} rests at {} degrees, where its guns turn it back to", engine->Name(), rest));
  }
  for (Ref skeleton : {animEngineLeft, animEngineRight}) {
    validator.Require(skeleton->data->HasAnimation(_animation), fmt::format("an engine has no \"{}\"", _animation));
  }
  if (Ref boss = GetInParents<BaseBossFSM>()) {
    validator.Require(boss->GetInChildren<Boss26Skill3>(Among::All) && boss->GetInChildren<Boss26Skill4>(Among::All) &&
                          boss->GetInChildren<Boss26Skill5>(Among::All) &&
                          boss->GetInChildren<Boss26Skill6>(Among::All),
                      "the twin forge carries all five of its guns");
  }
}

void Boss26Skill2::OnFirstFrame() {
  if (!playerTarget) playerTarget = roster::Player();
  initialBeamOffset = Random::Range(0.f, 5.f);
  lineLeft->line.width = lineRight->line.width = 0;
  boxLeft->SetEnabled(false), boxRight->SetEnabled(false);
}

void Boss26Skill2::OnUpdate() {
  // The right beam copies the left one's offset, so both pictures scroll in step from a single
  // clock.
  ScrollPicture(*lineLeft, animateUVTime, UVTime, initialBeamOffset);
  lineRight->line.offset = lineLeft->line.offset;
}

// More than a test: it looks for the ship again when there is none, and stops the gun itself if
// there is still none or the boss is down. Callers need only return.
bool Boss26Skill2::Lost() {
  if (!playerTarget) playerTarget = roster::Player();
  if (playerTarget && !roster::BossIsDown(roster::BossOf(*this))) return false;
  StopShoot();
  return true;
}

void Boss26Skill2::Shoot() {
  if (Lost()) return;
  isShooting = true;
  SetUpLeft();
  // The left beam is set up at once and again after 3 s. The second pass sits in this scope, so an
  // earlier stop cancels it.
  repeat.BeginFor(this).After(Seconds(3), {this, &Boss26Skill2::SetUpLeft});
}

void Boss26Skill2::SetUpLeft() {
  // False lets the left chase hand over to the right beam at its end. The right beam sets it to
  // true; otherwise it would go on following itself.
  stopShooting = false;
  if (Lost()) return;
  animEngineLeft->SetAnimation(1, _animation, /*loop=*/true);
  leftEffect->SetActive(true);
  // The steps are chained: the turn, 0.33 s of warning, then the beam. _disposable holds the
  // pending ignition, so a stop during the warning keeps the beam from coming on.
  AimEngine(engineLeft, targetPosLeft, {this, [this] {
                                          alertLeft->SetActive(true);
                                          lineLeft->line.width = 0;
                                          _disposable =
                                              After(Seconds(0.33f), {this, [this] { Ignite(/*left=*/true); }});
                                        }});
}

void Boss26Skill2::SetUpRight() {
  if (Lost()) return;
  AimEngine(engineRight, targetPosRight, {this, [this] {
                                            aleerRight->SetActive(true);
                                            lineRight->line.width = 0;
                                            animEngineRight->SetAnimation(1, _animation, /*loop=*/true);
                                            rightEffect->SetActive(true);
                                            _disposable =
                                                After(Seconds(0.33f), {this, [this] { Ignite(/*left=*/false); }});
                                          }});
}

void Boss26Skill2::AimEngine(Ref<Node> engine, Vec3& target, Action then) {
  Vec3 ship = playerTarget->Position();
  // Angle and turn both use the ship's place at this moment, and the turn's length follows the
  // distance: 6 units take 0.2 s.
  target.z = roster::AngleFromTo(engine->Position(), ship);
  roster::AimAt(engine, ship, glm::distance(engine->Position(), ship) / 30).OnComplete(std::move(then));
}

// The warning is over: the beam comes on, 0.8 wide on the left and 0.5 on the right.
void Boss26Skill2::Ignite(bool left) {
  (left ? alertLeft : aleerRight)->SetActive(false);
  (left ? lineLeft : lineRight)->line.width = left ? 0.8f : 0.5f;
  // The ship or the boss may have gone during the warning, and then the box is not switched on.
  if (Lost()) return;
  (left ? boxLeft : boxRight)->SetEnabled(true);
  roster::PlayShot(audioLaze);
  Start(Chase(left));
  // This is in time although Chase has started, for Chase waits 0.5 s first and reads the flag at
  // its very end.
  if (!left) stopShooting = true;
}

// It goes on to its end even once the gun has stopped, and may still hand over to the right beam.
Routine Boss26Skill2::Chase(bool left) {
  Ref engine = left ? engineLeft : engineRight;
  co_await Seconds(0.5f);
  if (Lost()) co_return;
  // The ship's place is read once, so the beam sweeps to where the ship was and does not follow it
  // further. A distance of 6 at a ChaseSpeed of 3 makes a sweep of 2 s.
  Vec3 ship = playerTarget->Position();
  float seconds = glm::distance(engine->Position(), ship) / ChaseSpeed;
  roster::AimAt(engine, ship, seconds);
  co_await Seconds(seconds);
  (left ? animEngineLeft : animEngineRight)->AddEmptyAnimation(1, 0.25f, 0);
  leftEffect->SetActive(false), rightEffect->SetActive(false);
  boxLeft->SetEnabled(false), boxRight->SetEnabled(false);
  (left ? lineLeft : lineRight)->line.width = 0;
  if (!stopShooting) SetUpRight();
}

// Turns the engines home and calls off the warnings and whatever is pending. A beam already lit is
// left to Chase to put out.
void Boss26Skill2::StopShoot() {
  isShooting = false;
  RestEngines(engineLeft, engineRight);
  _disposable.Stop(), repeat.End();
  alertLeft->SetActive(false), aleerRight->SetActive(false);
}

// Pattern, then volleys.

void Boss26Skill3::Shoot() {
  isShooting = true;
  if (_trelBaseShot) _trelBaseShot->Shot();
  // The pattern above fires once as the opening, and the timer brings the volleys after it. Ending
  // this scope in StopShoot drops those still due.
  _disposable.BeginFor(this).Every(Seconds(time), {this, &Boss26Skill3::Volley}, repeat);
}

void Boss26Skill3::Volley() {
  // The effect and the opening pattern may be left unset; the gun may not.
  if (effectShoot) effectShoot->Play();
  _customShootBullet->ShootOnce();
}

void Boss26Skill3::StopShoot() {
  isShooting = false;
  _disposable.End();
}

// Spirals.

void Boss26Skill4::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  validator.Require(left != right && right != mid && left != mid, "it fires three spirals of its own");
}

void Boss26Skill4::Shoot() {
  float hp = bossFSM->currentHP, full = bossFSM->HP;
  // Health is read once for all eight volleys. With 900 HP, they come every 0.8 s above 450, every
  // 0.6 s from 450 down, and every 0.4 s from 300 down, with the middle spiral added.
  canShootHead = hp <= full / 3;
  timer = canShootHead ? 0.4f : hp <= full * 0.5f ? 0.6f : 0.8f;
  isShooting = true;
  _disposable.BeginFor(this).Every(Seconds(timer), {this, &Boss26Skill4::Volley}, 8);
}

void Boss26Skill4::Volley() {
  left->Shot();
  _left->Play(), _right->Play();
  right->Shot();
  if (!canShootHead) return;
  _mid->Play();
  mid->Shot();
}

// Tracking engines.

void Boss26Skill5::Shoot() {
  isShooting = isRotate = true;
  if (!playerTransform) playerTransform = roster::Player();
  leftEffect->Play(), rightEffect->Play();
  leftGun->Shoot(), righGun->Shoot();
  // The bubble gun fires once an attack, while the two side guns are left running until StopShoot.
  bubbleGun->ShootOnce();
}

void Boss26Skill5::OnUpdate() {
  if (!isRotate || !playerTransform) return;
  Vec3 ship = playerTransform->Position();
  // The angles are set outright each frame, so the engines follow the ship without a turning
  // speed. They are worked out from world positions but set as local ones, which agree while the
  // parent is not turned.
  angelVecLeft.z = roster::AngleFromTo(leftEngine->Position(), ship);
  angelVecRight.z = roster::AngleFromTo(righEngie->Position(), ship);
  leftEngine->SetLocalEuler(angelVecLeft);
  righEngie->SetLocalEuler(angelVecRight);
}

void Boss26Skill5::StopShoot() {
  // isRotate has to be off, or OnUpdate would overwrite the turn back to rest at every frame.
  isShooting = isRotate = false;
  leftGun->StopShoot(), righGun->StopShoot();
  RestEngines(leftEngine, righEngie);
  leftEffect->Stop(), rightEffect->Stop();
}

// Four, then ten.

void Boss26Skill6::Shoot() {
  isShooting = true;
  FourBullet->ShootOnce();
  _disposable.Begin(this).Start(Fours());
}

Routine Boss26Skill6::Fours() {
  // With the volley in Shoot this makes five, at about 0, 1, 2, 3 and 4 s; the ten follow at 5 s.
  for (int tick = 0; tick < 4; ++tick) {
    co_await Seconds(1);
    FourBullet->ShootOnce();
  }
  // Started on the gun itself and not in _disposable, so ending that scope does not reach it.
  Start(LastVolley());
}

// A stop after the fourth volley of four leaves it to come; a boss that has fallen fires it no more.
Routine Boss26Skill6::LastVolley() {
  co_await Seconds(1);
  if (!roster::BossIsDown(roster::BossOf(*this))) TenBullet->ShootOnce();
  isShooting = false;
}

void Boss26Skill6::StopShoot() {
  isShooting = false;
  _disposable.End();
}

// Mines.

void Boss26Mine::Validate(Validator& validator) const {
  SkeletonCheck{*skeletonAnimation->data, validator}.Animations({FirstAnim, SecondAnim});
  validator.Require(!trelBaseShot || !dynamic_cast<const TrelTimedShot*>(trelBaseShot.Pointer()),
                    "a mine goes as it bursts, so its pattern fires all at once");
}

void Boss26Mine::OnEnable() {
  // A pooled mine is enabled anew at each use, so its goal, animation and collider are set here
  // and not once at creation.
  randomVec = Vec3(Random::Range(randomX.x, randomX.y), Random::Range(randomY.x, randomY.y), 0);
  skeletonAnimation->Reset();
  _collider->SetEnabled(true);
  Start(Drift());
}

Routine Boss26Mine::Drift() {
  co_await Seconds(skeletonAnimation->SetAnimation(0, FirstAnim, /*loop=*/false)->Duration());
  roster::PlayShot(audioShoot);
  skeletonAnimation->SetAnimation(0, SecondAnim, /*loop=*/true);
  // The length follows the distance, for a steady 10 units a second: 5 units take 0.5 s.
  co_await TweenMove(randomVec, glm::distance(Position(), randomVec) / 10).SetEase(Ease::Linear).Finished();

  Ref settle = skeletonAnimation->AddEmptyAnimation(0, 0.25f, 0);
  // The looped animation fades out over 0.25 s, and the burst waits for that fade to end. Without
  // a ready pattern the mine still bursts, only with no bullets.
  co_await Until([settle] { return settle->time >= settle->mix; });
  if (Ready(trelBaseShot)) trelBaseShot->Shot();
  // The place is taken before the mine goes back to the pool, because the effect is spawned after
  // that.
  Vec3 at = Position();
  SimplePool::Despawn(this);
  if (effect) SimplePool::Spawn(effect, at);
}

void Boss26Mine::OnDisable() {
  // Clears the looped animation, so that a mine used again does not start out with it.
  if (skeletonAnimation) skeletonAnimation->AddEmptyAnimation(0, 0, 0);
}

void Boss26MineSmaller::Validate(Validator& validator) const {
  validator.Require(!_trelBaseShot || !dynamic_cast<const TrelTimedShot*>(_trelBaseShot.Pointer()),
                    "a mine goes as it bursts, so its pattern fires all at once");
}

Routine Boss26MineSmaller::Burst() {
  // The random delay spreads out the bursts of mines that start together.
  co_await Seconds(Random::Range(0.5f, 1.5f));
  // Here, unlike in Drift, no ready pattern means no burst: the routine ends without the effect
  // and without a despawn.
  if (!Ready(_trelBaseShot)) co_return;
  if (effect) SimplePool::Spawn(effect, Position());
  _trelBaseShot->Shot();
  SimplePool::Despawn(this);
}
