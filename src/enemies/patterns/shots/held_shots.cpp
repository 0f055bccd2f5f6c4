/*
 * Runs three streams whose bullets hold still or start away from the shot. Each routine waits
 * between bullets but not before the first, and chooses a place, a start or a hold time for each
 * bullet just before firing it. The first two streams do this through the shot's own pause fields,
 * so those must be written before the call that fires. A skeleton event can take the place of an
 * outside call to `Shot` in the first.
 */
#include "enemies/patterns/shots/held_shots.h"

COMPONENT(TrelLinearRandomTargetPos, TrelLinearShot, rangeRandomPosX, rangeRandomPosY, isUseEvent, skeletonAnimation);
COMPONENT(TrelDelayMoveShot, TrelLinearShot, fixedDelayMoveTime, randomDelayMoveTime, isFixedShotPosition,
          fixedShotPos);
COMPONENT(TrelLinearRandomPosX, TrelTimedShot, _Angle, _BetweenDelay, randomOffsetDelayRange, offsetPos, randomXPos);

namespace {

void RequireRelease(const TrelBaseShot& shot, Validator& validator, bool needed, const char* why) {
  validator.Require(!needed || (shot._UseAutoRelease && shot._AutoReleaseTime >= 0), why);
}

}  // namespace

void TrelLinearRandomTargetPos::Validate(Validator& validator) const {
  TrelLinearShot::Validate(validator);
  validator.Require(!isUseEvent || skeletonAnimation, "isUseEvent needs a skeletonAnimation");
  RequireRelease(*this, validator, true, "its bullets stand still, so they need _UseAutoRelease");
}

// Relies on the skeleton that `Validate` requires whenever `isUseEvent` is set.
void TrelLinearRandomTargetPos::OnFirstFrame() {
  if (isUseEvent) skeletonAnimation->onEvent.Add({this, &TrelLinearRandomTargetPos::HandleSkeletonEvent});
}

void TrelLinearRandomTargetPos::Shot() {
  if (!isUseEvent) TrelLinearShot::Shot();
}

// Calls the base `Shot` by name, because the override does nothing in event mode. An event that
// arrives while the component is inactive fires nothing.
void TrelLinearRandomTargetPos::HandleSkeletonEvent(Ref<TrackEntry>, std::string) {
  if (IsActive()) TrelLinearShot::Shot();
}

Routine TrelLinearRandomTargetPos::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    if (i > 0) co_await TrelUtil::WaitForSeconds(_BetweenDelay);
    ShotBulletStopOnTarget(
        {Random::Range(rangeRandomPosX.x, rangeRandomPosX.y), Random::Range(rangeRandomPosY.x, rangeRandomPosY.y), 0});
  }
}

// It stops when it gets there, and would go on 99 s after it was fired, which the release forestalls.
void TrelLinearRandomTargetPos::ShotBulletStopOnTarget(Vec3 point) {
  if (onShotBullet) onShotBullet();
  Vec3 way = point - Position();
  // The pause begins when the flight has covered the distance in x and y: a point 6 units away at
  // speed 3 gives a pause at 2 s. Each bullet overwrites the times of the one before.
  _UsePauseAndResume = true;
  _PauseTime = glm::length(Vec2(way)) / _BulletSpeed;
  _ResumeTime = 99;
  Fire(_BulletSpeed, TrelUtil::AngleAlong(way, AxisMove()));
}

void TrelDelayMoveShot::Validate(Validator& validator) const {
  TrelLinearShot::Validate(validator);
  RequireRelease(*this, validator, fixedDelayMoveTime > 0 || randomDelayMoveTime > 0 || isFixedShotPosition,
                 "its bullets hold or start away from it, so they need _UseAutoRelease");
}

Routine TrelDelayMoveShot::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    if (i > 0) co_await TrelUtil::WaitForSeconds(_BetweenDelay);
    ShotBulletDelayMove(isFixedShotPosition ? fixedShotPos : Position());
  }
}

void TrelDelayMoveShot::ShotBulletDelayMove(Vec3 position) {
  if (onShotBullet) onShotBullet();
  // A pause from age 0 holds the bullet at its start until the resume time. With 2 s fixed and 0.5
  // s random, each bullet sets off at its own moment between 2 and 2.5 s. With neither delay, the
  // pause fields stay as they were set.
  if (fixedDelayMoveTime > 0 || randomDelayMoveTime > 0) {
    _UsePauseAndResume = true;
    _PauseTime = 0;
    _ResumeTime = fixedDelayMoveTime + Random::Range(0.f, randomDelayMoveTime);
  }
  FireFrom(position, _BulletSpeed, _Angle);
}

void TrelLinearRandomPosX::Validate(Validator& validator) const {
  TrelTimedShot::Validate(validator);
  RequireRelease(*this, validator, true, "its bullets may start off screen, so they need _UseAutoRelease");
}

float TrelLinearRandomPosX::BetweenDelay() const {
  return _BetweenDelay + Random::Range(randomOffsetDelayRange.x, randomOffsetDelayRange.y);
}

Routine TrelLinearRandomPosX::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    if (i > 0 && BetweenDelay() > 0) co_await TrelUtil::WaitForSeconds(BetweenDelay());
    // The position is read for each bullet, so the band moves with the shot. At x = 1, with an
    // offset of 0.5 and a band from -2 to 2, bullets start between -0.5 and 3.5.
    Vec3 start = Position() + Vec3(offsetPos.x + Random::Range(randomXPos.x, randomXPos.y), offsetPos.y, 0);
    FireFrom(start, _BulletSpeed, _Angle);
  }
}
