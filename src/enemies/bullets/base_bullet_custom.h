#pragma once

#include "platform/engine.h"

/// The bullet of a gun: launched with a velocity, and culled once it is well off screen.
class BaseBulletCustom : public Component {
 public:
  float startSpeed = 3;  // units a second
  float dmg = 10;
  LayerMask bulletEffectLayers;
  bool despawnOnTrigger = true;  // or it flies on after a hit
  bool killWhenOut = true;
  float offsetCull = 1.5f;                  // units beyond the edge of the view
  Optional<Template> gojEfxDestroyBulelt;   // shown at a hit
  Optional<CircleCollider> circleCollider;  // swells after the launch
  Optional<TrailRenderer> trailRender;

  /// Along a unit direction.
  virtual void Shoot(Vec3 direct);
  /// Culling shows no effect and always ends it.
  virtual void Despawn(bool culling);
  /// Added when the template has none.
  Ref<Body> m_rigidbody();

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void Validate(Validator& validator) const override;

 private:
  Routine Swell();

  Ref<Body> _rigidbody;
};
