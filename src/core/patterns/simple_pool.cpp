/*
 * Reuses nodes per template instead of creating and destroying them. `Spawn` takes the idle node
 * returned last or makes a new one, whose `PoolMember` leads `Despawn` back to the right list.
 */
#include "core/patterns/simple_pool.h"

#include "core/helpers/helper.h"
#include "platform/base/prefetch.h"

COMPONENT(AutoPoolDespawn, Component, despawnTime);
COMPONENT(AutoDel, Component, delTime);

namespace {

struct Pool : Object {
  int nextId = 1;
  std::vector<Ref<Node>> inactive;
};

struct PoolMember final : Component {
  Ref<Pool> myPool;  // none once the pool has been forgotten
};

// Members point at these pools, which works because an `unordered_map` keeps its elements in place
// when it grows.
std::unordered_map<Template, Pool> pools;

Ref<Node> Take(Template source, Pool& pool) {
  while (!pool.inactive.empty()) {
    Ref<Node> idle = pool.inactive.back();
    pool.inactive.pop_back();
    // A pattern takes many at once.
    int left = static_cast<int>(pool.inactive.size());
    for (int ahead = 1; ahead <= std::min(left, Node::kSwitchSteps); ++ahead) {
      if (Node* next = pool.inactive[left - ahead].Pointer()) next->PrefetchForSwitch(ahead);
    }
    // An idle node that was destroyed or switched on elsewhere is dropped from the list, and the
    // search goes on.
    if (idle && !idle->IsActiveSelf()) return idle;
  }
  // Made inactive so that `Spawn` can place it before it is switched on.
  Ref<Node> made = Instantiate(source, {.inactive = true});
  made->SetName(fmt::format("{} ({})", made->Name(), pool.nextId++));
  made->Add<PoolMember>()->myPool = &pool;
  return made;
}

}  // namespace

Ref<Node> SimplePool::Spawn(Template source, Vec3 position, Quat rotation) {
  Ref<Node> node = Take(source, pools[source]);
  node->SetPosition(position);
  node->SetRotation(rotation);
  node->SetActive(true);
  return node;
}

void SimplePool::Despawn(Ref<SceneObject> object) {
  object->GetNodePointer()->PrefetchComponents();  // all are about to be looked at
  Ref member = object->Get<PoolMember>();
  if (!member) return object->Destroy();
  // Keeps a second despawn from listing the same node twice, which would hand it to two users.
  if (!object->IsActive()) return;
  object->SetActive(false);
  if (member->myPool) member->myPool->inactive.push_back(object->GetNode());
}

std::vector<Ref<Node>> SimplePool::Preload(Template source, int count, Ref<SceneObject> parent) {
  std::vector<Ref<Node>> nodes;
  while (std::ssize(nodes) < count) nodes.push_back(Spawn(source));
  // Returned only after all are spawned; one returned earlier would be taken again by the next
  // `Spawn`.
  for (Ref node : nodes) {
    Despawn(node);
    if (parent) node->SetParent(parent);
  }
  return nodes;
}

int SimplePool::GetStackCount(Template source) { return static_cast<int>(pools[source].inactive.size()); }

void SimplePool::ClearPool() { pools.clear(); }

void SimplePool::ClearAllPoolType(Template source) {
  for (Ref idle : pools[source].inactive) {
    if (idle) idle->Destroy();
  }
  // Nodes still in use live on without a pool, so a later `Despawn` just switches them off.
  pools.erase(source);
}

Routine AutoPoolDespawn::Expire() {
  co_await Seconds(despawnTime);
  OnDespawn();
}

void AutoDel::OnEnable() {
  Start(Helper::StartAction({this, [this] { SimplePool::Despawn(this); }}, delTime));
}
