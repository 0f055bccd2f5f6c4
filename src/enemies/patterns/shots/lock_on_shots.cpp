/*
 * Points a pattern's centre angle at a target and then lets the pattern run as usual. `Shot` finds
 * the target, writes the angle into the field named by `kCenter`, starts the base pattern and,
 * with `_Aiming`, a second routine that rewrites the field each frame. That field is all the two
 * routines share. `TrelHomingShot` stands apart: it aims each bullet as it fires it and hands it
 * the target to follow.
 */
#include "enemies/patterns/shots/lock_on_shots.h"

#include "level/flow/gameplay_controller.h"
#include "player/ship/player_container.h"

#define TARGET_FIELDS _SetTargetFromTag, _TargetTagName, _TargetTransform
COMPONENT(TrelLinearLockOnShot, TrelLinearShot, _TargetIsPlayerContain, TARGET_FIELDS, _Aiming);
COMPONENT(TrelNwayLockOnShot, TrelNwayShot, _TargetIsPlayerContain, TARGET_FIELDS, _Aiming);
COMPONENT(TrelHoleCircleLockOnShot, TrelHoleCircleShot, TARGET_FIELDS);
COMPONENT(TrelOverTakeNwayLockOnShot, TrelOverTakeNwayShot, TARGET_FIELDS);
COMPONENT(TrelPaintLockOnShot, TrelPaintShot, TARGET_FIELDS);
COMPONENT(TrelRandomLockOnShot, TrelRandomShot, TARGET_FIELDS, _Aiming);
COMPONENT(TrelSinWaveBulletNwayLockOnShot, TrelSinWaveBulletNwayShot, _TargetIsPlayerContain, TARGET_FIELDS, _Aiming);
COMPONENT(TrelSpreadNwayLockOnShot, TrelSpreadNwayShot, _TargetIsPlayerContain, TARGET_FIELDS, _Aiming);
COMPONENT(TrelWavingNwayLockOnShot, TrelWavingNwayShot, TARGET_FIELDS, _Aiming);
COMPONENT(TrelHomingShot, TrelTimedShot, _BetweenDelay, _HomingAngleSpeed, _TargetIsPlayerContain, TARGET_FIELDS);

// The level's ship replaces any target held before, on each call. The tag is searched only while
// no target is held, so a node found or set earlier is kept.
Ref<Node> TrelTarget::Resolve() {
  if (_TargetIsPlayerContain && GameplayController::Instance && GameplayController::Instance->playerContainer) {
    _TargetTransform = GameplayController::Instance->playerContainer->GetNode();
  }
  if (!_TargetTransform && _SetTargetFromTag) _TargetTransform = Scene::FindTagged(_TargetTagName);
  return _TargetTransform;
}

// Without a target the angle keeps its last value. A pattern that reads the field for each bullet,
// as `TrelLinearShot` does, follows a change in mid-shot, while `TrelPaintShot` reads it once at
// the start.
template <class Base, auto kCenter>
bool TrelLockOn<Base, kCenter>::AimTarget() {
  Ref target = Resolve();
  if (target) this->*kCenter = TrelUtil::GetAngleFromTwoPosition(this, target, this->AxisMove());
  return bool(target);
}

template <class Base, auto kCenter>
void TrelLockOn<Base, kCenter>::Shot() {
  // This comes before aiming, since a refused call would otherwise still turn the shot that is
  // running.
  if (AimsOnlyWhenIdle() && this->_Shooting) return;
  if (!AimTarget()) return Log::Info("Cannot shot because TargetTransform is not set.");
  Base::Shot();
  if (_Aiming) this->Start(AimingCoroutine());
}

// Waits a frame first, because `Shot` has just aimed. It ends when the shot does, or when
// `_Aiming` is cleared.
template <class Base, auto kCenter>
Routine TrelLockOn<Base, kCenter>::AimingCoroutine() {
  for (co_await NextFrame(); _Aiming && this->_Shooting; co_await NextFrame()) AimTarget();
}

Routine TrelHomingShot::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    if (i > 0) co_await TrelUtil::WaitForSeconds(_BetweenDelay);
    Ref target = Resolve();
    float angle = TrelUtil::GetAngleFromTwoPosition(this, target, AxisMove());
    Fire(_BulletSpeed, angle, {.homing = true, .homingAngleSpeed = _HomingAngleSpeed, .homingTarget = target});
  }
}

// The template's members are defined in this source file, so each pairing of base and field used
// elsewhere must be instantiated here, or it will not link.
template class TrelLockOn<TrelLinearShot, &TrelLinearShot::_Angle>;
template class TrelLockOn<TrelNwayShot, &TrelNwayShot::_CenterAngle>;
template class TrelLockOn<TrelHoleCircleShot, &TrelHoleCircleShot::_HoleCenterAngle>;
template class TrelLockOn<TrelOverTakeNwayShot, &TrelOverTakeNwayShot::_CenterAngle>;
template class TrelLockOn<TrelPaintShot, &TrelPaintShot::_PaintCenterAngle>;
template class TrelLockOn<TrelRandomShot, &TrelRandomShot::_RandomCenterAngle>;
template class TrelLockOn<TrelSinWaveBulletNwayShot, &TrelSinWaveBulletNwayShot::_CenterAngle>;
template class TrelLockOn<TrelSpreadNwayShot, &TrelSpreadNwayShot::_CenterAngle>;
template class TrelLockOn<TrelWavingNwayShot, &TrelWavingNwayShot::_WaveCenterAngle>;
