#pragma once

#include "platform/engine.h"

/// A flight group as the waves see it: the waves count its enemies and, for a boss's minions, tell it where they
/// appear. The enemies' floor flies it.
class FlightGroup {
 public:
  /// Where the enemies appear instead, when a boss drops them.
  Ref<SceneObject> ManualStartPos;

  virtual int EnemyCount() const = 0;

 protected:
  ~FlightGroup() = default;
};
