#pragma once

#include "platform/engine.h"

/// The parent of a level's bullets, on both sides, so that they can all be cleared at once.
class BulletContainer : public Component {
 public:
  inline static Ref<BulletContainer> Instance;

  /// None when the scene has no container.
  static Ref<Node> InstanceTransform() { return Instance ? Instance->GetNode() : nullptr; }
  /// Hangs it under the container, or else at the scene's root.
  static void Adopt(Ref<SceneObject> bullet);
  /// Takes an object from the pool and adopts it.
  static Ref<Node> Spawn(Template source, Vec3 position, Quat rotation = kNoRotation);

  void DespawnAll();
  /// The same, half a second later.
  Routine HideAllBullet();

 private:
  void OnCreate() override { Instance = this; }
};
