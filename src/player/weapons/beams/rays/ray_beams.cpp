/*
 * Runs beams that hit by a ray, one tick at a time: a tick is signalled and sounded first, and
 * then hurts whatever the ray met. The steady beam asks its ship on every update whether it may
 * fire, switches itself on or off, and only then goes on to the base update. The flashing beam
 * adds a level that each tick refills and each texture update drains.
 */
#include "player/weapons/beams/rays/ray_beams.h"

#include "core/audio/music_manager.h"
#include "level/effects/effect_controller.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

COMPONENT(RayBeam, BaseLazerBehaviour, shotsound);
COMPONENT(Lightning, RayBeam);
COMPONENT(FlickLightning, Lightning, curve);

void RayBeam::Validate(Validator& validator) const {
  BaseLazerBehaviour::Validate(validator);
  validator.Require(!_collider, "it hits by its ray, and has no box");
}

void RayBeam::OnEnable() {
  _timeSinceLastShoot = Time::Now();
  ActiveLaze(false);  // until it has measured itself where it now hangs
}

void RayBeam::InteractHitObject(const RayHit& hit) {
  if (!TakeTick()) return;
  OnTick();
  if (shotsound) MusicManager::Instance()->PlaySingleOnShotSource(shotsound);
  if (!hit) return;
  if (Ref target = hit.collider->Get<IHeath>()) target->TakeDamage(damage, false);
  if (hitParticle) EffectController::SpawnEffect(hitParticle, ToVec3(hit.point));
}

Ref<MainCharacterController> RayBeam::Ship() const {
  Ref ship = GetInParents<MainCharacterController>();
  return ship || !PlayerContainer::Instance ? ship : PlayerContainer::Instance->GetCurrentMainCharacter();
}

void Lightning::OnUpdate() {
  Ref ship = Ship();
  // With no ship to ask, the beam fires.
  bool mayFire = !ship || (ship->canShoot && ship->canShootWeaponMain);
  ActiveLaze(mayFire);
  if (!mayFire) return;
  _currentTip = MaxRange();
  RayBeam::OnUpdate();
}

void FlickLightning::OnEnable() {
  Lightning::OnEnable();
  alphaValue = 1;
}

void FlickLightning::OnTick() {
  constexpr int kLooks = 5;  // places in its picture that a flash may start from
  alphaValue = 1;
  line->line.offset = Random::Range(0, kLooks) / static_cast<float>(kLooks);
}

void FlickLightning::UpdateObjectTexture() {
  constexpr float kFadeTime = 0.25f;
  Lightning::UpdateObjectTexture();
  // A frame of 0.05 s takes off 0.2, so five of them empty a full flash; the floor keeps the
  // curve's input from going below 0.
  alphaValue = std::max(0.f, alphaValue - Time::Delta() / kFadeTime);
  line->SetAlpha(curve.Evaluate(alphaValue));
}
