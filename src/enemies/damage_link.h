#pragma once

#include "level/characters/heath.h"
#include "platform/engine.h"

class BaseEnemy;

/// Passes the hits on a limb's collider on to its enemy. Burns and stuns stop here.
class DamageLink : public Component, public IHeath {
 public:
  Optional<BaseEnemy> baseE;

  void TakeDamage(float dame, bool directDam) override;
};
