// What a projectile's hit, or its running out of time, does.
#pragma once

#include "level/characters/heath.h"
#include "platform/engine.h"

class IDamage : public Record {
 public:
  virtual void Damage(Ref<SceneObject> collider, float damage) = 0;
  virtual void DamageOnPosition(Vec3 position, float damage) = 0;
};

class NoDamage : public IDamage {
 public:
  void Damage(Ref<SceneObject>, float) override {}
  void DamageOnPosition(Vec3, float) override {}
};

/// Hurts what it hits and nothing else.
class OneTimeDamage : public IDamage {
 public:
  void Damage(Ref<SceneObject> collider, float damage) override;
  void DamageOnPosition(Vec3, float) override {}
};

/// A blast.
class AreaDamage : public IDamage {
 public:
  float radius = 0;
  LayerMask maskLayer;

  void Damage(Ref<SceneObject> collider, float damage) override;
  /// Bosses take `damage`. An ordinary enemy loses half of its full hit points, whatever `damage` is.
  void DamageOnPosition(Vec3 position, float damage) override;
  /// A blast on a boss reaches ten times as far, and everything takes `damage`.
  void DamageOnPositionBoss(Vec3 position, float damage);
  /// A direct hit on everything in reach.
  void DamageOnBomb(Vec3 position, float damage);
  /// The same as a bomb, with `percent` as the damage.
  void DamageOnSlowMotion(Vec3 position, float percent) { DamageOnBomb(position, percent); }
  void Resize(float size) { _modifySize = size; }

 private:
  /// Calls `hurt` with everything in reach that can be hurt.
  void Blast(Vec3 position, float reach, const std::function<void(Collider&, IHeath&)>& hurt);

  std::vector<Ref<Collider>> _colliders;  // what the last blast found
  float _modifySize = 1;
};
