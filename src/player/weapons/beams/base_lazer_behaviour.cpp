/*
 * Runs a beam frame by frame: a ray finds how far it gets, the picture and the hit box are fitted
 * to that length, and contacts with the box become damage. `Settle` leaves two things behind:
 * `_currentTip`, which limits the next frame's reach, and `isTickDamage`, without which a contact
 * does nothing. Subclasses that replace `OnUpdate` can still go through `Settle` to keep both up
 * to date.
 */
#include "player/weapons/beams/base_lazer_behaviour.h"

#include "core/root/context.h"
#include "level/characters/heath.h"
#include "level/effects/effect_controller.h"

COMPONENT(BaseLazerBehaviour, Component, line, _collider, layermask, offsetRange, speed, speedAnimLaser, damage,
          tickRate, isPiercing, head, muzzle, hitParticle);

void BaseLazerBehaviour::Validate(Validator& validator) const {
  validator.Require(layermask.bits != 0, "layermask is empty, so the beam would meet nothing");
  validator.Require(offsetRange + speed > 0, "the beam would never grow");
}

void BaseLazerBehaviour::Resize(float size) {
  line->line.width = size;
  if (_collider) _collider->SetSize({size, _collider->Size().y});
}

void BaseLazerBehaviour::ActiveLaze(bool isActive) {
  if (!isActive) line->points.clear();
  if (!isActive && head) head->SetActive(false);
  line->SetEnabled(isActive);
  if (_collider) _collider->SetEnabled(isActive);
  if (muzzle) muzzle->SetActive(isActive);
}

void BaseLazerBehaviour::OnFirstFrame() { _timeSinceLastShoot = Time::Now(); }

void BaseLazerBehaviour::OnUpdate() {
  float distance = Range();
  RayHit hit = Cast(distance);
  bool isStopped = hit && !isPiercing;
  // The extra carries the box into whatever stopped the ray, instead of ending at its surface: a
  // hit at 3 with `offsetRange` 1 gives 4.
  float length = (isStopped ? hit.distance : distance) + offsetRange;
  DrawTo(length);
  if (head) {
    head->SetLocalPosition(LocalDirection() * length);
    head->SetActive(isStopped);
  }
  Settle(length, hit);
}

float BaseLazerBehaviour::MaxRange() const {
  Bounds view = Camera::View();
  float rise = Direction().y;
  if (std::abs(rise) < 0.01f) return view.Size().x;
  // Turns the height left to the edge into length along the beam: 8 units with a rise of 0.5 make
  // 16. Beyond that edge it is 0, not negative.
  return std::max(0.f, ((rise > 0 ? view.max.y : view.min.y) - Position().y) / rise);
}

RayHit BaseLazerBehaviour::Cast(float length) const {
  return Physics::CastRay(Position(), Direction(), length, layermask);
}

void BaseLazerBehaviour::DrawTo(float length) {
  line->local = true;
  line->points = {Vec2(0), LocalDirection() * length};
}

void BaseLazerBehaviour::Settle(float length, const RayHit& hit) {
  InteractHitObject(hit);
  UpdateObjectTexture();
  UpdateObjectBoxCollider(length);
  // With the defaults a free beam is 1 long, then 2.5, then 4. A blocked one keeps a short tip and
  // has to grow again once the way is clear.
  _currentTip = length + speed;
  isTickDamage = _collider && TakeTick();
}

void BaseLazerBehaviour::UpdateObjectTexture() {
  line->line.offset = Repeat(line->line.offset - speedAnimLaser * Time::Delta(), 1);
}

void BaseLazerBehaviour::UpdateObjectBoxCollider(float range) {
  if (!_collider) return;
  _collider->SetSize({_collider->Size().x, range});
  _collider->SetOffset({_collider->Offset().x, LocalDirection().y * range / 2});
}

bool BaseLazerBehaviour::TakeTick() {
  if (Time::Now() <= _timeSinceLastShoot + tickRate * Context::firerate) return false;
  _timeSinceLastShoot = Time::Now();
  return true;
}

void BaseLazerBehaviour::OnTriggerStay(Ref<Collider> other) {
  if (other->IsActive()) HitCheck(other);
}

bool BaseLazerBehaviour::DealDamage(Ref<Collider> other) {
  Ref target = isTickDamage ? other->Get<IHeath>() : nullptr;
  if (!target) return false;
  // Without piercing, the first target that can be hurt uses up the tick; things without `IHeath`
  // do not.
  isTickDamage = isPiercing;
  target->TakeDamage(damage, false);
  return true;
}

void BaseLazerBehaviour::HitCheck(Ref<Collider> other) {
  Vec3 where = head && head->IsActive() ? head->Position() : other->Position();
  if (DealDamage(other) && head && hitParticle) EffectController::SpawnEffect(hitParticle, where);
}
