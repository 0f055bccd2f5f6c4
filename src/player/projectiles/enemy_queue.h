#pragma once

#include "platform/engine.h"

/// Targets for a homing weapon: the enemies in play, nearest to the ship first.
/// It is a snapshot, taken anew only when it is used up.
class EnemyQueue {
 public:
  /// The same one for as long as it can be hit, then the next. None when there are no enemies.
  Ref<SceneObject> Target();
  /// Another one at each call.
  Ref<SceneObject> Next();

 private:
  Ref<SceneObject> TakeNext();

  Ref<SceneObject> target;
  std::multimap<float, Ref<SceneObject>> lstEnemy;  // by distance
};
