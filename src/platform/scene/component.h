#pragma once

#include "platform/base/gaps.h"
#include "platform/scene/node.h"
#include "platform/time/routine.h"

class Collider;

/// Behaviour on a node. docs/architecture.md says when each hook runs.
class Component : public SceneObject {
 public:
  Component() : SceneObject(nullptr) {}
  std::string Describe() const override;

  /// Its own switch; "enabled" in content.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between its enable and disable hooks.
  bool IsRunning() const { return running_; }
  /// Takes this component alone off its node, at the end of the frame.
  void Remove();

  /// Runs the routine to its first wait. It ends when the node is deactivated; on an inactive node it never begins.
  Task Start(Routine routine);
  /// A task with no work of its own, under which others start (`scope.Start(...)`, `scope.After(...)`) so that one
  /// stop ends them all. It runs until stopped, and ends when the node is deactivated.
  Task StartScope();
  /// Stops every routine begun with `Start`.
  void StopRoutines() { ++routineEpoch_; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Ref<Collider>) {}
  virtual void OnTriggerStay(Ref<Collider>) {}
  virtual void OnTriggerExit(Ref<Collider>) {}
  virtual void OnBecameInvisible() {}
  virtual void OnSceneLoaded() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  /// The frequent hooks, which cost nothing in a class that does not override them.
  enum Hook : uint8_t {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kBecameInvisible = 8,
    kTriggerEnter = 16,
    kTriggerStay = 32,
    kTriggerExit = 64
  };
  bool Overrides(Hook hook) const { return hooks_ & hook; }
  template <class T>
  static constexpr uint8_t HooksOf();

 private:
  friend struct Lifecycle;
  friend class Task;
  template <class T>
  friend T* ComponentAs(Component* component);

  uint32_t routineEpoch_ = 0;
  uint32_t places_[3] = {kNoPlace, kNoPlace, kNoPlace};  // in the fixed-update, update and late-update lists
  uint8_t hooks_ = 0;
  bool enabled_ : 1 = true;
  bool running_ : 1 = false;
  bool created_ : 1 = false;
  bool started_ : 1 = false;
  bool destroyed_ : 1 = false;
  uint16_t classId_ = 0;  // its most derived class's, for finding it by class
};

/// A small number for each class of component, from 1, given as the first of a class is put on a node.
uint16_t ComponentClassId(const std::type_info& type);

/// The component as a T, or null. What a class is to T is worked out once, with a cast, and then looked up by the
/// class's number, which spares the walk through the class's bases that a cast takes each time.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return component;
  } else {
    constexpr int32_t kUnknown = INT32_MIN, kNot = INT32_MAX;
    static std::vector<int32_t> offsets;  // of the T within a component of each class
    uint16_t id = component->classId_;
    if (id == 0) return dynamic_cast<T*>(component);  // not on a node yet
    if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
    if (offsets[id] == kUnknown) {
      T* match = dynamic_cast<T*>(component);
      offsets[id] =
          match ? static_cast<int32_t>(reinterpret_cast<char*>(match) - reinterpret_cast<char*>(component)) : kNot;
    }
    return offsets[id] == kNot ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offsets[id]);
  }
}

template <class T>
constexpr uint8_t Component::HooksOf() {
  // A hook that T inherits from Component is a member of Component; an override is not, or is not even accessible.
#define IF_OVERRIDDEN(Name)                                  \
  (requires {                                                \
    { &T::On##Name } -> std::same_as<void (Component::*)()>; \
  } ? 0 : k##Name)
#define IF_OVERRIDDEN_TRIGGER(Name)                                       \
  (requires {                                                             \
    { &T::On##Name } -> std::same_as<void (Component::*)(Ref<Collider>)>; \
  } ? 0 : k##Name)
  return IF_OVERRIDDEN(FixedUpdate) | IF_OVERRIDDEN(Update) | IF_OVERRIDDEN(LateUpdate) |
         IF_OVERRIDDEN(BecameInvisible) | IF_OVERRIDDEN_TRIGGER(TriggerEnter) | IF_OVERRIDDEN_TRIGGER(TriggerStay) |
         IF_OVERRIDDEN_TRIGGER(TriggerExit);
#undef IF_OVERRIDDEN
#undef IF_OVERRIDDEN_TRIGGER
}

/// Appends the components of a tree, parents first. The top node's own are always among them.
void CollectComponents(const Node& top, Among among, std::vector<Component*>& components);

template <class T>
std::vector<Ref<T>> OfClass(const std::vector<Component*>& components) {
  std::vector<Ref<T>> found;
  for (Component* component : components) {
    if (T* match = ComponentAs<T>(component)) found.push_back(match);
  }
  return found;
}

template <class T>
Ref<T> SceneObject::Get() const {
  for (const auto& component : node_->components_) {
    if (T* match = ComponentAs<T>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
  std::vector<Component*> components;
  for (const auto& component : node_->components_) components.push_back(component.get());
  return OfClass<T>(components);
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
  Ref<T> own = Get<T>();
  return own || !node_->parent_ ? own : node_->parent_->GetInParents<T>();
}

template <class T>
Ref<T> SceneObject::GetInChildren(Among among) const {
  Ref<T> found = Get<T>();
  for (Node* child : node_->children_) {
    if (!found && (child->activeSelf_ || among == Among::All)) found = child->GetInChildren<T>(among);
  }
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Among among) const {
  std::vector<Component*> components;
  CollectComponents(*node_, among, components);
  return OfClass<T>(components);
}

template <class T>
Ref<T> SceneObject::Add() {
  return static_cast<T*>(Adopt(std::unique_ptr<Component>(new T()), Component::HooksOf<T>()));
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
  Ref<T> found = Get<T>();
  return found ? found : Add<T>();
}
