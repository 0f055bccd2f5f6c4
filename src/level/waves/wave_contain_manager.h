#pragma once

#include "platform/engine.h"

/// A parent of flight groups that fly at the same time. It is destroyed once they are all gone.
class WaveContainManager : public Component {
 public:
  /// For a wave of minions: its enemies start at `dropPos`, and `onCleared` is called when they are gone.
  void SetBossParent(Ref<SceneObject> dropPos, Action onCleared);
  /// A group of its grid is gone, with its last kill at `position`.
  void OnChildClear(Vec3 position);

 private:
  void OnFirstFrame() override { num_ChildCount = ChildCount(); }
  void OnUpdate() override;
  void Validate(Validator& validator) const override;

  int num_ChildCount = 0;
  int num_childCountTemp = 0;  // cleared so far
  Action onCleared_;
};

/// For the content check: every child must be active, and of a kind that destroys itself in the end.
void RequireWaves(Ref<Node> parent, Validator& validator);
