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
  if (std::exchange(_Shooting, true)) return;
  this->isBulletPlayer = isBulletPlayer;
  this->damage = damage;
  flight_ = flight;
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
  if (age_ < flight_.pauseTime || age_ >= flight_.resumeTime) Step(seconds);
}

void TrelBullet::Step(float seconds) {
  const Steering& steering = flight_.steering;
  if (steering.homing) {
    if (steering.homingTarget && steering.homingAngleSpeed > 0) {
      float wanted = TrelUtil::GetAngleFromTwoPosition(this, steering.homingTarget, flight_.axisMove);
      Face(flight_.angle = MoveTowardsAngle(flight_.angle, wanted, steering.homingAngleSpeed * seconds));
    }
  } else if (steering.wave) {
    flight_.angle += flight_.accelTurn * seconds;
    if (steering.waveSpeed > 0 && steering.waveRangeSize > 0) {
      Face(flight_.angle + steering.waveRangeSize / 2 * std::sin(steering.waveSpeed * frames_ / 100));
    }
    ++frames_;
  } else if (flight_.accelTurn != 0) {
    Face(flight_.angle += flight_.accelTurn * seconds);
  }
  flight_.speed += flight_.accelSpeed * seconds;
  Move(heading_ * (flight_.speed * seconds));
}

void TrelBullet::Face(float angle) {
  bool flat = flight_.axisMove == AXIS::X_AND_Y;
  Quat rotation = flat ? RotationZ(angle) : FromEuler({0, -angle, 0});
  SetRotation(rotation);
  heading_ = rotation * (flat ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
}

void TrelBullet::OnDisable() {
  _Shooting = false;
  releaseAge_ = kNever;
}

void TrelBullet::OnTriggerEnter(Ref<Collider> other) {
  if (!isBulletOverride) return;
  Layer layer = other->GetLayer();
  Layer foes = isBulletPlayer ? StringHelper::LAYER_ENEMY : StringHelper::LAYER_PLAYER;
  Ref<IHeath> victim = layer == foes ? other->Get<IHeath>() : nullptr;
  if (victim) victim->TakeDamage(damage, false);
  if (victim || layer == StringHelper::DEAD_ZONE_LAYER) SimplePool::Despawn(this);
}
