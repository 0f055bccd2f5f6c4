#pragma once

#include "platform/engine.h"

/// A node whose children are handled all at once.
class ContainerInterface : public Component {
 public:
  virtual void ActiveOne(int /*index*/) {}
  virtual void ActiveAll(bool isActive);
  /// Returns the active children to their pools.
  virtual void DespawnAll();
  /// Kills the active children that are enemies.
  virtual void KillAll();
};

void KillEnemiesUnder(Ref<Node> parent);
