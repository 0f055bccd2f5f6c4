/*
 * Takes passing effects from the pool and gathers them under the level's container, while the
 * marks are instantiated afresh at each call.
 */
#include "level/effects/effect_controller.h"

#include "core/patterns/simple_pool.h"
#include "level/effects/effect_container.h"

void EffectController::SpawnEffect(Template hit, Vec3 posHit) {
  Ref effect = SimplePool::Spawn(hit, posHit);
  // Outside a level there is no container, and the effect stays where the pool put it.
  if (EffectContainer::Instance) effect->SetParent(EffectContainer::Instance);
}

Ref<Node> EffectController::SpawnLavaEffect() { return Instantiate(Template::LoadResource("marks/burn")); }
Ref<Node> EffectController::SpawnMindBlowEffect() { return Instantiate(Template::LoadResource("marks/stun")); }
Ref<Node> EffectController::SpawnTarget() { return Instantiate(Template::LoadResource("marks/target")); }
Ref<Node> EffectController::SpawnShield() { return Instantiate(Template::LoadResource("marks/shield")); }
