#pragma once

#include "player/weapons/base_projectile_weapon.h"

class RainbowBehaviour;

/// One piece of an arc. It hits once.
class RainbowPart : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<RainbowBehaviour> arc;  // set by the arc

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// An arc that widens and fades as it flies. Its parts share its damage, and it ends with the last of them.
class RainbowBehaviour : public Component {
 public:
  LayerMask effectLayers;
  Optional<Template> killEffect;
  std::vector<Ref<RainbowPart>> parts;
  Curve animCurve, alphaCurve;  // scale and opacity, over `animTime` as 0 to 1

  // Set by the cannon.
  float animTime = 0.4f, lifeTime = -1;  // seconds
  float Damage = 0, MaxSize = 1;
  bool isClone = false;
  Owned<IMovement> _movementType;
  Owned<IDamage> _damageType;
  Owned<IAction> _actionType;

  void OnPartTouched(Ref<Collider> other, RainbowPart& part);

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;  // follows the frame: the arc moves, and grows and fades along its curves with its age
  void Show(float scale, float alpha);
  bool CheckRenderVisible() const;
  void OnDeath();

  float timerSinceLaunch = 0;
};

/// One arc a volley.
class RainbowCannon : public BaseProjectileWeapon {
 public:
  TemplateOf<RainbowBehaviour> rainbowPrefab;
  float maxSize = 1;

  void PreloadObject() override { KeepReady(6); }

 private:
  void Validate(Validator& validator) const override;
  Template Prefab() const override { return rainbowPrefab; }
  void FireVolley(Ref<Node> owner, bool isClone) override;
};
