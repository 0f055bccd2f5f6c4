// Any hook may spawn, switch or destroy anything. Two rules keep that safe: hooks are run over lists collected
// beforehand, each component's state being looked at afresh when its turn comes; and memory is freed in one place
// only, DestroyQueued, which no hook can call.
#include "platform/scene/lifecycle.h"

#include <bit>

#include "platform/base/gaps.h"
#include "platform/base/prefetch.h"
#include "platform/scene/scene.h"

namespace {

/// Components in the order first enabled, each beside its node so that a pass can ask for both ahead. One that leaves
/// makes a gap, which it takes again when it comes back. One enabled during a pass first runs in the next, wherever its
/// place is.
struct UpdateList {
  struct Entry {
    Component* component;  // null in a gap
    const Node* node;
    uint32_t since;  // the pass during which it was enabled
  };
  std::vector<Entry> entries;
  std::vector<Ref<Component>> holders;  // beside the entries, for closing the gaps, as one may have gone while off
  size_t gaps = 0;
  uint32_t passes = 0;  // begun
};

std::vector<Node*> roots;
UpdateList updateLists[3];
std::vector<Ref<Component>> toStart;
std::vector<Ref<SceneObject>> toDestroy;

[[gnu::always_inline]] inline void Run(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& failure) {
    LogFailure(&component, failure);
  }
}

}  // namespace

const std::vector<Node*>& Scene::Roots() { return roots; }

Node* Lifecycle::NewNode(std::string name, bool activeSelf, Node* parent) {
  Node* node = new Node(std::move(name));
  node->activeSelf_ = activeSelf;
  Link(*node, parent);
  return node;
}

Node* Lifecycle::NewTemplateRoot(std::string name, bool activeSelf) {
  Node* node = new Node(std::move(name));
  node->activeSelf_ = activeSelf;
  node->isTemplate_ = true;
  return node;
}

Component* Lifecycle::Attach(Node& node, std::unique_ptr<Component> component, uint8_t hooks, bool enabled) {
  component->node_ = &node;
  component->hooks_ = hooks;
  component->enabled_ = enabled;
  Component& made = *component;
  component->classId_ = ComponentClassId(typeid(made));
  if (uint8_t triggers = hooks >> 4; triggers & ~node.triggerHooks_) {
    node.triggerHooks_ |= triggers;
    ++Node::triggerHooksGrown_;
  }
  return node.components_.emplace_back(std::move(component)).get();
}

void Lifecycle::Link(Node& node, Node* parent) {
  node.parent_ = parent;
  (parent ? parent->children_ : roots).push_back(&node);
  if (parent) parent->hasChildren_ = true;
}

void Lifecycle::Unlink(Node& node) {
  auto& siblings = node.parent_ ? node.parent_->children_ : roots;
  auto place = std::find(siblings.rbegin(), siblings.rend(), &node);  // the newest move most
  if (place == siblings.rend()) throw std::logic_error("the template " + node.Name() + " is not in the scene");
  siblings.erase(std::next(place).base());
  if (node.parent_) node.parent_->hasChildren_ = !siblings.empty();
}

void Lifecycle::MarkActivity(Node& node, std::vector<Component*>& changed) {
  bool active = node.activeSelf_ && !node.dying_ && (node.parent_ ? node.parent_->active_ : !node.isTemplate_);
  if (node.active_ == active) return;
  node.active_ = active;
  node.PrefetchComponents();
  for (const auto& component : node.components_) {
    if (!active) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (Node* child : node.children_) MarkActivity(*child, changed);
}

void Lifecycle::Settle(std::span<Node* const> tops) {
  // A stack, shared with the calls that hooks make. Never freed, as the engine may close from an exit handler.
  static auto& changed = *new std::vector<Component*>;
  size_t first = changed.size();
  for (Node* top : tops) MarkActivity(*top, changed);
  for (size_t i = first; i < changed.size(); ++i) Settle(*changed[i]);
  changed.resize(first);
}

void Lifecycle::Settle(Component& component) {
  if (component.IsActive() && !component.created_ && !component.destroyed_) {
    component.created_ = true;
    Run(component, &Component::OnCreate);
  }
  bool running = component.IsActive() && component.enabled_ && !component.destroyed_;
  if (component.running_ == running) return;
  component.running_ = running;
  SetListed(component, running);
  if (running && !component.started_) toStart.push_back(&component);
  Run(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  Settle(component);
}

void Lifecycle::SetListed(Component& component, bool listed) {
  for (int i = 0; i < 3; ++i) {
    if (!(component.hooks_ >> i & 1)) continue;
    UpdateList& list = updateLists[i];
    uint32_t& place = component.places_[i];
    if (!listed) {
      list.entries[place].component = nullptr;
      ++list.gaps;
    } else if (place != kNoPlace) {
      list.entries[place] = {&component, component.node_, list.passes};
      --list.gaps;
    } else {
      place = static_cast<uint32_t>(list.entries.size());
      list.entries.push_back({&component, component.node_, list.passes});
      list.holders.push_back(&component);
    }
  }
}

void Lifecycle::RunStarts() {
  for (size_t i = 0; i < toStart.size(); ++i) {
    Component* component = toStart[i].Pointer();
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    Run(*component, &Component::OnFirstFrame);
  }
  toStart.clear();
}

void Lifecycle::RunUpdates(Component::Hook hook) {
  constexpr void (Component::* kHooks[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                              &Component::OnLateUpdate};
  RunStarts();
  int index = std::countr_zero(static_cast<unsigned>(hook));
  auto& [entries, holders, gaps, passes] = updateLists[index];
  uint32_t pass = ++passes;
  if (gaps > entries.size() / 4) {
    gaps = 0;
    CloseGaps(
        entries, holders, [&](Component& holder) -> uint32_t& { return holder.places_[index]; },
        [&](uint32_t place) { return entries[place].component; });
  }
  // A hook may add to the list, which may move it: look it up by place each time.
  constexpr size_t kFirstStep = Prefetch::kAhead / 2;
  uint32_t marking = 0;  // bit k: the entry k places ahead has children to mark
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (i + Prefetch::kAhead < count) {
      const UpdateList::Entry& ahead = entries[i + Prefetch::kAhead];
      // Each starts a cache line (see SceneObject): a mover's first two lines, and the pose of its node.
      Prefetch::Lines(ahead.component, 128);  // a gap's none too: a prefetch never faults
      __builtin_prefetch(ahead.node);
    }
    // A node that moves marks its children, which lie elsewhere. Their loads are started in steps, each reading only
    // what the one before has brought: the list of children, its places, the children. Only the first step looks at
    // the node; the later ones look again only where it found children.
    auto withChildren = [&](size_t ahead) -> const Node* {
      if (i + ahead >= count || !entries[i + ahead].component) return nullptr;  // a gap's node may be gone
      const Node* node = entries[i + ahead].node;
      return node->MarksChildren() ? node : nullptr;
    };
    marking >>= 1;
    if (const Node* node = withChildren(kFirstStep)) {
      marking |= 1u << kFirstStep;
      Prefetch::Lines(&node->children_, sizeof(node->children_));
    }
    if (const Node* node = marking & 1u << kFirstStep / 2 ? withChildren(kFirstStep / 2) : nullptr) {
      Prefetch::Lines(node->children_.data(), node->children_.size() * sizeof(Node*));
    }
    if (const Node* node = marking & 1u << kFirstStep / 4 ? withChildren(kFirstStep / 4) : nullptr) {
      for (const Node* child : node->children_) Prefetch::Lines(child, 64);
    }
    const UpdateList::Entry& entry = entries[i];
    if (entry.component && entry.since != pass) Run(*entry.component, kHooks[index]);
  }
}

void Lifecycle::QueueDestruction(Ref<SceneObject> nodeOrComponent) { toDestroy.push_back(nodeOrComponent); }

bool Lifecycle::RunLastHooks(Component& component) {
  if (component.destroyed_) return false;
  component.destroyed_ = true;
  Settle(component);
  if (component.created_) Run(component, &Component::OnDestroy);
  return true;
}

void Lifecycle::DestroyQueued() {
  if (toDestroy.empty()) return;

  // All hooks first, so that they still find each other. They may queue more, or hang more under a dying node.
  for (bool ranHooks = true; std::exchange(ranHooks, false);) {
    for (size_t i = 0; i < toDestroy.size(); ++i) {
      if (!toDestroy[i]) continue;
      std::vector<Component*> components;
      if (Ref node = toDestroy[i].As<Node>()) {
        node->dying_ = true;
        Settle(node.Pointer());
        CollectComponents(*node, Among::All, components);
      } else {
        components = {toDestroy[i].As<Component>().Pointer()};
      }
      for (Component* component : components) {
        // A hook before it may have taken it out of the tree, as a pool does with what it has lent.
        if (component->IsUnder(toDestroy[i])) ranHooks |= RunLastHooks(*component);
      }
    }
  }

  auto doomed = std::exchange(toDestroy, {});
  for (auto object = doomed.rbegin(); object != doomed.rend(); ++object) {
    if (Ref node = object->As<Node>()) {
      Guarded(node, [&] {
        Unlink(*node);
        delete node.Pointer();
      });
    } else if (*object) {
      std::erase_if((*object)->node_->components_, [&](const auto& owned) { return *object == owned.get(); });
    }
  }
}

void Lifecycle::DestroyScene(bool all) {
  auto goes = [all](const Node* root) { return all || !root->kept_; };
  // Destroy hooks may spawn new roots.
  while (std::ranges::any_of(roots, goes)) {
    for (Node* root : roots) {
      if (goes(root)) QueueDestruction(root);
    }
    DestroyQueued();
  }
}
