#pragma once

#include "player/projectiles/damage.h"

/// Wears down the ordinary enemies that it touches, in ticks of a tenth of `Damage`. They all share one clock, so a
/// crowd takes no more in total than one enemy does. Bosses take nothing.
class ContactDamager : public Component {
 public:
  LayerMask layermask;            // what it reacts to
  Optional<Template> killEffect;  // where a contact begins
  float Damage = 0;               // a second, at the usual rate of fire

  /// With none it hurts nothing.
  void SetDamageType(Owned<IDamage> type) { _damageType = std::move(type); }

 protected:
  void Validate(Validator& validator) const override;
  /// At every report of a contact within `layermask`, after the tick.
  virtual void CheckTrigger(Ref<Collider> other) {}
  virtual void SpawnKillEffect(Vec3 position);

  Owned<IDamage> _damageType;
  float _timeSinceLastShoot = 0;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
};
