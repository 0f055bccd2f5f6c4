#pragma once

#include "platform/engine.h"

class TrelBaseShot;

/// Bursts into a pattern of bullets some time after it appears.
class StarExplosion : public Component {
 public:
  Ref<TrelBaseShot> trelWaving;
  float timer = 3;  // seconds
  Ref<SpriteRenderer> sprite;
  Optional<Template> explosionEffect;
  Ref<Collider> _collider;

 private:
  void OnEnable() override { Start(Burst()); }
  void OnDisable() override;
  Routine Burst();
};
