#include "level/effects/effect_controller.h"

#include "core/patterns/simple_pool.h"

void EffectController::SpawnEffect(Template hit, Vec3 posHit) {
  SimplePool::Spawn(hit, posHit, kNoRotation);
  // TODO(effects): hang it under the level's EffectContainer
}

Ref<Node> EffectController::SpawnLavaEffect() { return Instantiate(Template::LoadResource("marks/burn")); }
Ref<Node> EffectController::SpawnMindBlowEffect() { return Instantiate(Template::LoadResource("marks/stun")); }
Ref<Node> EffectController::SpawnTarget() { return Instantiate(Template::LoadResource("marks/target")); }
Ref<Node> EffectController::SpawnShield() { return Instantiate(Template::LoadResource("marks/shield")); }
