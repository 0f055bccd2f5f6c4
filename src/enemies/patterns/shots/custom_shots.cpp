/*
 * Holds the firing patterns of several shots. Most override `Pattern`, a routine that spaces its
 * bullets with waits, while the web overrides `Shot` and fires everything in one call. The growing
 * bullet is kept in a member between frames, so disabling the component can still remove it.
 */
#include "enemies/patterns/shots/custom_shots.h"

#include "core/effects/sprite_effects.h"
#include "core/patterns/simple_pool.h"

COMPONENT(TrelMyWaveBullet, TrelTimedShot, _NumBulletPerShot, _DelayOnShot, _NumBulletBeforeTurn,
          _TargetIsPlayerContain, _SetTargetFromTag, _TargetTagName, _TargetTransform);
COMPONENT(TrelMyWaveLazeBullet, TrelLinearShot, changeBulletSize, bullet_startScale, bullet_endScale, bullet_timeScale,
          _TargetIsPlayerContain, _SetTargetFromTag, _TargetTagName, _TargetTransform, _Aiming);
COMPONENT(TrelMyWaveXaoXot2, TrelRandomSpiralShot);
COMPONENT(TrelSprirapMutilShotEvent, TrelSpiralMultiShot);
COMPONENT(SpiderWebBullet, TrelBaseShot);

// A sweep of no bullets would divide by nothing.
const char* TrelMyWaveBullet::Problem() const {
  if (_NumBulletBeforeTurn < 1) return "Cannot shot because NumBulletBeforeTurn is not set.";
  return BulletProblem(_NumBulletPerShot >= 1);
}

Routine TrelMyWaveBullet::Pattern() {
  const int n = _NumBulletBeforeTurn;
  for (int burst = 0; burst < _BulletNum; ++burst) {
    // The count is not reset here, so the sweeps go on changing sides from one shot to the next.
    ++_turn;
    if (burst > 0) co_await TrelUtil::WaitForSeconds(_BulletDelay);
    // The aim is taken once a burst, so its bullets do not follow a target that moves meanwhile.
    float aim = TrelUtil::GetAngleFromTwoPosition(this, Resolve(), AxisMove());
    auto [side, step] = _turn % 2 ? std::pair(20.f, -5.f) : std::pair(-20.f, 5.f);
    for (int j = 0; j < _NumBulletPerShot; ++j) {
      ++_num;
      if (j > 0) co_await TrelUtil::WaitForSeconds(_DelayOnShot);
      // With 5 bullets before a turn, an odd burst adds 20, 19, 18, 17 and 16 degrees, then starts
      // again at 20. `getWay()` scales the steps but not the 20.
      Fire(_BulletSpeed, aim + side + step / n * (j % n) * getWay());
    }
  }
}

void TrelMyWaveLazeBullet::Validate(Validator& validator) const {
  TrelLinearShot::Validate(validator);
  validator.Require(!changeBulletSize || (_BulletPrefab && _BulletPrefab->Get<SpriteCutter>()),
                    "changeBulletSize needs a bullet with a SpriteCutter");
}

// When a bomb or a hit takes the growing bullet, the shot ends there and the next one may begin.
Routine TrelMyWaveLazeBullet::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    if (i > 0) co_await TrelUtil::WaitForSeconds(_BulletDelay);
    bullet = GetBullet(Position(), Rotation());
    if (!bullet) co_return;
    // The angle is fixed before the bullet grows, and it flies that way even if the target has
    // moved.
    AimTarget();
    bullet->SetAngle(_Angle);
    if (changeBulletSize) bullet->Get<SpriteCutter>()->DoCutter(bullet_startScale, bullet_endScale, bullet_timeScale);
    // This wait applies even when the size does not change.
    co_await TrelUtil::WaitForSeconds(bullet_timeScale);
    if (!bullet || !bullet->IsActive()) co_return;
    ShotBullet(bullet, _BulletSpeed, _Angle);
    // Once in flight the bullet is let go, so `OnDisable` will not take it off the screen.
    AutoReleaseBulletGameObject(std::exchange(bullet, nullptr));
  }
}

void TrelMyWaveLazeBullet::OnDisable() {
  TrelLinearShot::OnDisable();
  if (bullet && bullet->IsActive()) SimplePool::Despawn(bullet);
  bullet = nullptr;
}

Routine TrelMyWaveXaoXot2::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    // The first bullet never waits. A least delay of 0 is accepted, but the greatest must be above
    // 0.
    if (i > 0 && _RandomDelayMin >= 0 && _RandomDelayMax > 0) {
      co_await TrelUtil::WaitForSeconds(Random::Range(_RandomDelayMin, _RandomDelayMax));
    }
    Fire(_BulletSpeed, _StartAngle + Random::Range(-_RandomRangeSize / 2, _RandomRangeSize / 2));
  }
}

Routine TrelSprirapMutilShotEvent::Pattern() {
  co_await TrelSpiralMultiShot::Pattern();
  // Flipped after the whole pattern, so the next shot spirals the other way.
  _ShiftAngle = -_ShiftAngle;
}

const char* SpiderWebBullet::Problem() const {
  return _BulletNum > 0 ? PrefabProblem() : "Cannot shot because BulletNum or BulletSpeed is not set.";
}

void SpiderWebBullet::Shot() {
  if (const char* problem = Problem()) return Log::Warning("{}: {}", Path(), problem);
  for (int i = 0; i < _BulletNum; ++i) {
    // 8 strands leave at 0, 45, 90 and so on up to 315 degrees. The division is in floats, so
    // counts that do not divide 360 still close the circle evenly.
    Ref strand = Fire(_BulletSpeed, 360.f / _BulletNum * i);
    strand->SetLocalScale(Vec3(0));
    strand->TweenScale(0.6f, 0.3f).SetEase(Ease::InOutQuart);
  }
  // Nothing here waits, so the shot is over while its strands are still growing.
  FinishedShot();
}
