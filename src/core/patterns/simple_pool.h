#pragma once

#include "platform/engine.h"

/// Keeps each template's idle instances for reuse. A reused one has its old parent and its old field values.
namespace SimplePool {

/// It is in place before its hooks run.
Ref<Node> Spawn(Template source, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
template <class T>
Ref<T> Spawn(TemplateOf<T> source, Vec3 position = Vec3(0), Quat rotation = kNoRotation) {
  return Spawn(Template(source), position, rotation)->Get<T>();
}
/// Destroys an object that no pool made. One that is not active, also under an inactive parent, is left alone.
void Despawn(Ref<SceneObject> object);

/// Tops the pool up to `count` idle instances. Each is active for a moment.
std::vector<Ref<Node>> Preload(Template source, int count, Ref<SceneObject> parent = nullptr);
int GetStackCount(Template source);
/// Forgets every pool, and destroys nothing.
void ClearPool();
/// Destroys one template's idle instances, and forgets its pool.
void ClearAllPoolType(Template source);

}  // namespace SimplePool

/// Despawns its object a while after each activation.
class AutoPoolDespawn : public Component {
 public:
  float despawnTime = 1;  // seconds

 protected:
  void OnEnable() override { Start(Expire()); }
  virtual void OnDespawn() { SimplePool::Despawn(this); }

 private:
  Routine Expire();
};

/// The same, under the name that decorations use.
class AutoDel : public Component {
 public:
  float delTime = 1;  // seconds

 private:
  void OnEnable() override;
};
