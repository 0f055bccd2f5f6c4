#pragma once

#include "core/patterns/simple_pool.h"

/// The parent of a level's effects, and the templates of those that many things share.
class EffectContainer : public Component {
 public:
  /// None outside a level.
  inline static Ref<EffectContainer> Instance;

  Template EnemyDestroyEffectPrefab, Boss_Die_effect, Boss_Break_effect;
  Template Ping_effect;  // on a button that can be used again

  void DespawnAll();

 private:
  void OnCreate() override;
};

/// Once despawned it waits under the effect container, so that it outlives whatever it was hung on.
class EfxAutoPoolDespawn : public AutoPoolDespawn {
 private:
  void OnDespawn() override;
};
