// The blasts that the level switches on. Each hurts once, and switches itself off when it is over.
#pragma once

#include "player/projectiles/damage.h"

class PlayerBomb : public Component {
 public:
  float damage = 0;
  Owned<AreaDamage> damageProperty;
  Optional<Node> fromShip;  // the part of its effect that starts where the ship is

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override { Start(Blast()); }
  Routine Blast();
};

/// Goes off where the last enemy that slow motion marked has died.
class PlayerSlowMotion : public PlayerBomb {};

/// Wipes out the enemy bullets that touch its collider.
class ClearAllBullet : public Component {
 public:
  Template hitParticle;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};
