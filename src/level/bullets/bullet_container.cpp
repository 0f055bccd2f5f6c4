#include "level/bullets/bullet_container.h"

#include "core/patterns/simple_pool.h"

COMPONENT(BulletContainer, Component);

void BulletContainer::Adopt(Ref<SceneObject> bullet) {
  // A reused one is there already, and changing parents costs a search among thousands of children.
  if (bullet->Parent() != InstanceTransform()) bullet->SetParent(InstanceTransform());
}

Ref<Node> BulletContainer::Spawn(Template source, Vec3 position, Quat rotation) {
  Ref<Node> spawned = SimplePool::Spawn(source, position, rotation);
  Adopt(spawned);
  return spawned;
}

void BulletContainer::DespawnAll() {
  for (Ref<Node> child : Children()) {
    if (child->IsActive()) SimplePool::Despawn(child);
  }
}

Routine BulletContainer::HideAllBullet() {
  co_await Seconds(0.5f);
  DespawnAll();
}
