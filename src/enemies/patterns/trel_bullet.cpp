/*
 * Flies one pooled bullet from its launch until it is despawned by age or by a hit. `Shot` stores
 * the flight and notes in `extras_` which special behaviours it needs, so that a plain bullet
 * skips the rest. Each frame `OnUpdate` ages the bullet, then steers, speeds up and moves it
 * unless it is paused. `OnDisable` clears the state that would stop the next use.
 */
#include "enemies/patterns/trel_bullet.h"

#include "core/constants/string_helper.h"
#include "core/patterns/simple_pool.h"
#include "enemies/bullets/base_bullet.h"
#include "level/characters/heath.h"

COMPONENT(TrelBullet, Component, isBulletOverride);

Ref<BaseBullet> TrelBullet::baseBullet() {
  if (!baseBullet_) baseBullet_ = Get<BaseBullet>();
  return baseBullet_;
}

void TrelBullet::Shot(const Flight& flight, bool isBulletPlayer, float damage) {
  // A bullet already in flight ignores a second launch until `OnDisable` clears the flag.
  if (std::exchange(_Shooting, true)) return;
  this->isBulletPlayer = isBulletPlayer;
  this->damage = damage;
  flight_ = flight;
  const Steering& steering = flight.steering;
  // A pause that ends no later than it begins counts as none.
  extras_ = (flight.pauseTime >= flight.resumeTime ? 0 : kPauses) |
            (steering.homing || steering.wave || flight.accelTurn != 0 ? kSteers : 0) |
            (flight.accelSpeed != 0 ? kSpeedsUp : 0) | (flight.axisMove == AXIS::X_AND_Y ? 0 : kAlongZ);
  speed_ = flight.speed;
  age_ = 0;
  frames_ = 0;
  Face(flight.angle);
  Step(Time::Delta());
}

void TrelBullet::OnUpdate() {
  float seconds = Time::Delta();
  if (!_Shooting || seconds == 0) return;
  age_ += seconds;
  if (age_ >= releaseAge_) return SimplePool::Despawn(this);
  // Age runs on during a pause, so a bullet standing still is still released on time.
  if (!(extras_ & kPauses) || age_ < flight_.pauseTime || age_ >= flight_.resumeTime) Step(seconds);
}

void TrelBullet::Step(float seconds) {
  if (extras_ & kSteers) Steer(seconds);
  if (extras_ & kSpeedsUp) speed_ += flight_.accelSpeed * seconds;
  Vec2 step = heading_ * (speed_ * seconds);
  Move(extras_ & kAlongZ ? Vec3(step.x, 0, step.y) : Vec3(step, 0));
}

void TrelBullet::Steer(float seconds) {
  const Steering& steering = flight_.steering;
  if (steering.homing) {
    if (steering.homingTarget && steering.homingAngleSpeed > 0) {
      float wanted = TrelUtil::GetAngleFromTwoPosition(this, steering.homingTarget, flight_.axisMove);
      // The turn is limited by time: at 20 degrees a second, a frame of 0.1 s turns it by at most
      // 2.
      Face(flight_.angle = MoveTowardsAngle(flight_.angle, wanted, steering.homingAngleSpeed * seconds));
    }
  } else if (steering.wave) {
    flight_.angle += flight_.accelTurn * seconds;
    if (steering.waveSpeed > 0 && steering.waveRangeSize > 0) {
      // The sway is added only to the facing, and `flight_.angle` stays the middle line; a range
      // of 40 swings 20 to each side. Its phase counts steered frames, so it stands still during a
      // pause.
      Face(flight_.angle + steering.waveRangeSize / 2 * std::sin(steering.waveSpeed * frames_ / 100));
    }
    ++frames_;
  } else if (flight_.accelTurn != 0) {
    Face(flight_.angle += flight_.accelTurn * seconds);
  }
}

// Angle 0 heads along +y on the flat plane and along +z otherwise. `heading_` keeps the two moving
// axes, which `Step` puts back in place.
void TrelBullet::Face(float angle) {
  bool flat = flight_.axisMove == AXIS::X_AND_Y;
  Quat rotation = flat ? RotationZ(angle) : FromEuler({0, -angle, 0});
  SetRotation(rotation);
  Vec3 heading = rotation * (flat ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
  heading_ = flat ? Vec2(heading) : Vec2(heading.x, heading.z);
}

void TrelBullet::OnDisable() {
  _Shooting = false;
  // Otherwise the next flight from the pool would inherit this release time.
  releaseAge_ = kNever;
}

void TrelBullet::OnTriggerEnter(Ref<Collider> other) {
  if (!isBulletOverride) return;
  Layer layer = other->GetLayer();
  Layer foes = isBulletPlayer ? StringHelper::LAYER_ENEMY : StringHelper::LAYER_PLAYER;
  Ref<IHeath> victim = layer == foes ? other->Get<IHeath>() : nullptr;
  if (victim) victim->TakeDamage(damage, false);
  // A collider on the foes' layer that has no `IHeath` does not stop the bullet.
  if (victim || layer == StringHelper::DEAD_ZONE_LAYER) SimplePool::Despawn(this);
}
