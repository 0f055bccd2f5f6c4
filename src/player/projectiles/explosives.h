#pragma once

#include "player/projectiles/base_projectile_behaviour.h"

/// A projectile whose smoke begins a moment after its launch, and whose explosion is heard.
class MissileBehaviour : public BaseProjectileBehaviour {
 public:
  Optional<TrailRenderer> trail;
  Optional<AudioClip> explosionSound;

 private:
  void OnEnable() override;
  void SpawnKillEffect(Vec3 position) override;
  Routine Ignite();
};

/// The sub launchers' missile.
class MissileSub : public MissileBehaviour {};

/// A projectile whose explosion is drawn large. What the blast hurts is up to its damage type.
class ExplosiveBombBehaviour : public BaseProjectileBehaviour {
 public:
  Optional<AudioClip> explosionSound;

  void Resize(float size) { _modifySize = size; }

 private:
  void Validate(Validator& validator) const override;
  void SpawnKillEffect(Vec3 position) override;

  float _modifySize = 1;
};

/// Bursts a ring of bullets where a projectile ends. All of a weapon's projectiles share it, so the rings keep turning.
class EmitCircleBulletAction : public IAction {
 public:
  TemplateOf<BaseProjectileBehaviour> projectilePrefab;
  int bulletAmount = 10;
  Owned<IMovement> movement;
  Owned<IDamage> damageType;
  Owned<IAction> actionType;
  float damage = 0;    // of each bullet, whatever the ship's
  float lifeTime = 1;  // seconds
  Optional<AudioClip> shotsound;
  std::vector<Ref<Sprite>> defaultBulletSprites;  // used in turn
  Optional<Template> defaultKillEffect;

  void DoAction(Ref<Node> caller, bool isClone) override;

 private:
  float offsetAngle = 0;
  size_t spriteIndex = 0;
};
