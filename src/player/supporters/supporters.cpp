/*
 * Moves the supporters after their target and runs their attacks. For `BaseSupporter` a routine
 * opens and closes the `CanShoot` window, and `OnUpdate` offers the weapon a shot each frame
 * inside it. `BomberSupporter` has no weapon: it switches its collider on and off instead.
 */
#include "player/supporters/supporters.h"

#include "core/audio/music_manager.h"

COMPONENT(BaseSupporter, Component, followTarget, anchorObject, supWeapon, isClone);
COMPONENT(BazookaSupporter, BaseSupporter, chargeParticle, chargeSound);
COMPONENT(DragonHeadSupporter, BaseSupporter, animator);
COMPONENT(BomberSupporter, ContactDamager, followTarget, animator, damageType, Damage);
OPERATIONS(BomberSupporter, StopWeapon);

void BaseSupporter::Validate(Validator& validator) const {
  validator.Require(static_cast<bool>(followTarget), "without a followTarget it never comes on screen");
  validator.Require(supWeapon && supWeapon->TotalTime() > 0, "it needs a supWeapon with a totalTime above 0");
}

void BaseSupporter::OnFirstFrame() { supWeapon->PreloadObject(); }

void BaseSupporter::Shoot() {
  // A second call cuts a running attack short and starts it over with its full time.
  StopWeapon();
  attack = Start(Attack());
}

Routine BaseSupporter::Attack() {
  CanShoot = true;
  supWeapon->InitWeapon(AnchorGameObject(), isClone);
  co_await Seconds(supWeapon->TotalTime());
  StopWeapon();
}

void BaseSupporter::StopWeapon() {
  attack.Stop();
  // `StopShoot` goes out once per attack, however often this is called. Stopped during the
  // bazooka's charge, the weapon was never armed and is not told.
  if (std::exchange(CanShoot, false)) supWeapon->StopShoot(isClone);
}

void BaseSupporter::OnFixedUpdate() {
  if (target) followTarget->Follow(*this, *target);
}

void BaseSupporter::OnUpdate() {
  // The weapon keeps its own pace and returns true when it has fired, so `OnShot` runs on real
  // shots and not on each frame.
  if (CanShoot && supWeapon->Shoot(GetNode(), isClone)) OnShot();
}

Routine BazookaSupporter::Attack() {
  chargeParticle->Play();
  MusicManager::Instance()->PlaySingleOnShotSource(chargeSound);
  // `CanShoot` is still false during the charge; the running task alone makes `IsInAction` true,
  // which keeps the supporter from being replaced.
  co_await Seconds(1);
  co_await BaseSupporter::Attack();
}

void BomberSupporter::Validate(Validator& validator) const {
  ContactDamager::Validate(validator);
  validator.Require(followTarget && damageType, "it needs a followTarget and a damageType");
}

void BomberSupporter::OnCreate() {
  SetDamageType(damageType);
  // It follows the ship harmlessly until `Arm` turns the collider on.
  Get<Collider>()->SetEnabled(false);
}

void BomberSupporter::OnFixedUpdate() {
  if (target) followTarget->Follow(*this, *target);
}

// Flag, collider and animation change together, so that it hurts just while it counts as in
// action.
void BomberSupporter::Arm(bool armed) {
  CanShoot = armed;
  Get<Collider>()->SetEnabled(armed);
  animator->SetBool("IsActive", armed);
}
