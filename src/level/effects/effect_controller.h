#pragma once

#include "platform/engine.h"

/// Places pooled effects, and makes the marks that characters wear.
class EffectController {
 public:
  static void SpawnEffect(Template hit, Vec3 posHit);

  // Each call makes a new one, which the caller hangs on its character and keeps.
  static Ref<Node> SpawnLavaEffect();
  static Ref<Node> SpawnMindBlowEffect();
  static Ref<Node> SpawnTarget();
  static Ref<Node> SpawnShield();
};
