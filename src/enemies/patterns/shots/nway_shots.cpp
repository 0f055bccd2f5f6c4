/*
 * Fires fans of bullets line by line, with one shared routine that derived types shape through
 * three hooks. For each bullet the routine works out its line and its way, asks `WaitsBefore` at
 * the start of a later line, takes the centre from `LineCenter` and passes the angle to `FireWay`.
 * Spirals and swaying fans change the centre, while the other variants change the speed or the
 * flight of the bullet.
 */
#include "enemies/patterns/shots/nway_shots.h"

#include "core/effects/sprite_effects.h"

COMPONENT(TrelLinesShot, TrelTimedShot, _WayNum, _BetweenAngle, _NextLineDelay);
COMPONENT(TrelCenteredLinesShot, TrelLinesShot, _CenterAngle);
COMPONENT(TrelNwayShot, TrelCenteredLinesShot, changeBulletSize, bullet_startScale, bullet_endScale, bullet_timeScale);
COMPONENT(TrelSpiralNwayShot, TrelLinesShot, _StartAngle, _ShiftAngle);
COMPONENT(TrelSpiralMultiNwayShot, TrelSpiralNwayShot, _SpiralWayNum);
COMPONENT(TrelSpreadNwayShot, TrelCenteredLinesShot, _DiffSpeed);
COMPONENT(TrelOverTakeNwayShot, TrelCenteredLinesShot, _DiffSpeed, _ShiftAngle);
COMPONENT(TrelWavingNwayShot, TrelLinesShot, _WaveCenterAngle, _WaveRangeSize, _WaveSpeed);
COMPONENT(TrelSinWaveBulletNwayShot, TrelCenteredLinesShot, _WaveRangeSize, _WaveSpeed);

const char* TrelLinesShot::Problem() const {
  return BulletProblem(_WayNum > 0, "Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
}

Routine TrelLinesShot::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    int line = i / _WayNum, way = i % _WayNum;
    if (line > 0 && way == 0 && WaitsBefore(line)) co_await TrelUtil::WaitForSeconds(_NextLineDelay);
    // An even fan has no middle bullet, so its reference angle moves back half a step: about 180
    // with steps of 10, it is 175 for 4 ways and 180 for 5.
    float first = LineCenter(line) - (_WayNum % 2 ? 0 : _BetweenAngle / 2);
    FireWay(line, TrelUtil::GetShiftedAngle(way, first, _BetweenAngle));
  }
}

void TrelNwayShot::Validate(Validator& validator) const {
  TrelLinesShot::Validate(validator);
  validator.Require(!changeBulletSize || (_BulletPrefab && _BulletPrefab->Get<SpriteCutter>()),
                    "changeBulletSize needs a bullet with a SpriteCutter");
}

void TrelNwayShot::FireWay(int, float angle) {
  Ref bullet = Fire(_BulletSpeed, angle);
  if (changeBulletSize) bullet->Get<SpriteCutter>()->DoCutter(bullet_startScale, bullet_endScale, bullet_timeScale);
}

// Both counts are divisors in the pattern, so neither may be 0.
const char* TrelSpiralMultiNwayShot::Problem() const {
  return BulletProblem(_WayNum > 0 && _SpiralWayNum > 0,
                       "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set.");
}

float TrelSpiralMultiNwayShot::LineCenter(int line) const {
  return TrelSpiralNwayShot::LineCenter(line) + 360.f / _SpiralWayNum * (line % _SpiralWayNum);
}

void TrelSpreadNwayShot::FireWay(int line, float angle) {
  constexpr float kStandstill = 1e-4f;  // what rounding may leave of a speed of 0
  while (line > 0 && _BulletSpeed - _DiffSpeed * line <= kStandstill) --line;
  Fire(_BulletSpeed - _DiffSpeed * line, angle);
}

// The phase comes from the global frame count, not from the start of the shot. A range of 40 about
// 180 sways between 160 and 200, and at speed 5 a full sway takes about 126 frames.
float TrelWavingNwayShot::LineCenter(int) const {
  return _WaveCenterAngle + _WaveRangeSize / 2 * std::sin(Time::Frame() * _WaveSpeed / 100);
}

void TrelSinWaveBulletNwayShot::FireWay(int, float angle) {
  Fire(_BulletSpeed, angle, {.wave = true, .waveSpeed = _WaveSpeed, .waveRangeSize = _WaveRangeSize});
}
