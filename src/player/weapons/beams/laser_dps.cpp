/*
 * Adds an opening phase to the beam, during which the drawn length grows by time while the box
 * grows through `Settle` as usual. `OnEnable` starts that phase afresh, and `OnUpdate` hands over
 * to the base class once it ends.
 */
#include "player/weapons/beams/laser_dps.h"

#include "level/effects/effect_controller.h"

COMPONENT(LaserDPS, BaseLazerBehaviour, isUp, speedAppear);

void LaserDPS::Validate(Validator& validator) const {
  BaseLazerBehaviour::Validate(validator);
  validator.Require(static_cast<bool>(_collider), "it hurts through its box, so it needs one");
  validator.Require(std::abs(isUp) == 1, "isUp is 1 or -1");
}

void LaserDPS::OnEnable() {
  stateLaser = StateLaser::Appear;
  shown = 0;
  DrawTo(0);
}

void LaserDPS::OnUpdate() {
  if (stateLaser == StateLaser::Appear) return AppearLaser();
  BaseLazerBehaviour::OnUpdate();
}

void LaserDPS::AppearLaser() {
  float toEdge = MaxRange();
  RayHit hit = Cast(toEdge);
  shown = std::min(shown + speedAppear * Time::Delta(), toEdge);
  DrawTo(shown);
  Settle(Range() + offsetRange, hit);
  // A piercing beam waits until it is drawn to the edge; another switches as soon as the ray meets
  // something, however short its picture is.
  if (isPiercing ? shown >= toEdge : static_cast<bool>(hit)) stateLaser = StateLaser::Shoot;
}

void LaserDPS::HitCheck(Ref<Collider> other) {
  Vec3 where = other->Position();
  if (layermask.Contains(other->GetLayer()) && DealDamage(other) && hitParticle) {
    EffectController::SpawnEffect(hitParticle, where);
  }
}
