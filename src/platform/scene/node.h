#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/object.h"
#include "platform/base/prefetch.h"
#include "platform/base/recycler.h"
#include "platform/scene/layers.h"

class Component;
class Json;
class Node;
class Tween;
struct PathOptions;

/// Which pose stays the same when a node gets another parent.
enum class Keep { World, Local };
/// Whether a look-up also finds components of inactive nodes.
enum class Among { Active, All };

enum class Pose { Position, LocalPosition, Euler, LocalEuler, Scale };
enum class Axis { X, Y, Z };

/// A node or one of its components. Everything here acts on the node, so `ship->Position()` works on either.
class SceneObject : public Object {
 public:
  SceneObject(const SceneObject&) = delete;

  // Each node and component starts a cache line, so that what a pass over thousands of them reads of each (a node's
  // pose, a collider, the first lines of a sprite or a mover) takes as few lines as it can.
  static void* operator new(size_t bytes) { return Recycler::TakeLines(bytes); }
  static void operator delete(void* block, size_t bytes) noexcept { Recycler::GiveLines(block, bytes); }

  Ref<Node> GetNode() const;
  Node* GetNodePointer() const { return node_; }
  const std::string& Name() const;
  void SetName(std::string name);
  /// "Root/Child/Grandchild".
  std::string Path() const;
  const std::string& Tag() const;
  void SetTag(std::string tag);
  Layer GetLayer() const;
  void SetLayer(Layer layer);

  /// Active in the scene: it and all its ancestors are switched on.
  bool IsActive() const;
  /// Its own switch.
  bool IsActiveSelf() const;
  /// The hooks run inside the call.
  void SetActive(bool active);
  /// Destroys the node and its children at the end of the frame, or of the one `delay` scaled seconds on.
  void Destroy(float delay = 0);
  /// Lets the tree that it is in survive scene loads.
  void KeepAcrossScenes();

  Ref<Node> Parent() const;
  /// It becomes the last child. None makes it a root.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  int ChildCount() const;
  /// Throws when out of range.
  Ref<Node> Child(int index) const;
  /// A copy, so the loop over it may change the tree.
  std::vector<Ref<Node>> Children() const;
  /// The first descendant of that name, depth first; "Parent/Child" narrows it down. Active or not.
  Ref<Node> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// Out of range means last.
  void SetSiblingIndex(int index);
  /// Also true of the node itself.
  bool IsUnder(Ref<SceneObject> ancestor) const;

  // The forms that take a Vec2 leave z as it is. Angles are in degrees, counter-clockwise.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  [[gnu::always_inline]] void SetPosition(Vec2 position) { SetPosition(ToVec3(position, Position().z)); }
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(ToVec3(position, LocalPosition().z)); }
  /// Along the world's axes.
  [[gnu::always_inline]] void Move(Vec3 step) { SetPosition(Position() + step); }
  void Move(Vec2 step) { Move(ToVec3(step)); }

  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Quat LocalRotation() const;
  void SetLocalRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 LocalEuler() const { return ToEuler(LocalRotation()); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  /// The turn about z in the world, from 0 to 360. At 0 the node points up.
  float Angle() const { return Euler().z; }
  void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
  /// About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(LocalRotation() * FromEuler(degrees))); }
  void RotateAround(Vec3 center, float degrees);
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  /// Turns about z. A zero direction turns it upright.
  void SetUp(Vec2 direction);

  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec3 WorldScale() const;

  /// The node's axes in the world, rotated and scaled.
  const Mat3& Basis() const;
  Vec3 ToWorld(Vec3 localPoint) const { return Position() + Basis() * localPoint; }
  /// Along an axis scaled to 0 the result is 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Tweens of the pose; see tween.h. Their target is the node.
  Tween TweenMove(Vec3 to, float seconds);
  Tween TweenLocalMove(Vec3 to, float seconds);
  Tween TweenScale(float to, float seconds);
  /// Angles go straight to the value given, beyond 360 too.
  Tween TweenPose(Pose pose, Vec3 to, float seconds);
  Tween TweenAxis(Pose pose, Axis axis, float to, float seconds);
  /// The shorter way round.
  Tween TweenTurn(Vec3 degrees, float seconds, Pose pose = Pose::Euler);
  Tween TweenJump(Vec3 to, float height, int jumps, float seconds);
  /// Swings out and back, `vibrato` times a second, dying down.
  Tween TweenPunch(Pose pose, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
  Tween TweenShake(Pose pose, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
  /// From where the node is, through the points, at constant speed.
  Tween TweenPath(std::vector<Vec3> points, float seconds, const PathOptions& options);

  /// The node's first component of a class or interface, or none.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  /// On the node, or else on its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const;
  /// On the node, or else on its descendants, depth first.
  template <class T>
  Ref<T> GetInChildren(Among among = Among::Active) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const;
  /// On an active node its create and enable hooks run at once.
  template <class T>
  Ref<T> Add();
  template <class T>
  Ref<T> GetOrAddComponent();

  /// Calls the operation of that name on each of the node's components that has it. False when none has.
  bool Send(std::string_view operation, const Json& argument);
  bool Send(std::string_view operation);

 protected:
  explicit SceneObject(Node* node) : node_(node) {}

 private:
  friend class Component;
  friend class Node;
  friend struct Lifecycle;

  Component* Adopt(std::unique_ptr<Component> component, uint8_t hooks);
  /// `SetPosition` under a parent that is stale or turned.
  void SetPositionUnder(Node& parent, Vec3 position);

  // A node's switches and layer. They lie here, in the room that Object leaves at the end of its own fields, so that
  // the node's first cache line has room for a turn; a component leaves them unused.
  uint8_t stale_ = 3;  // Node::Stale; a whole byte, as every move writes it
  bool upright_ : 1 = true;
  bool unscaled_ : 1 = true;
  bool active_ : 1 = false;
  bool activeSelf_ : 1 = true;
  bool hasChildren_ : 1 = false;  // spares a move the look at `children_`
  bool dying_ : 1 = false;
  bool flatTurn_ : 1 = false;     // its y axis, seen from the front, is its x axis turned a quarter
  bool isTemplate_ : 1 = false;   // on a root
  bool kept_ : 1 = false;         // on a root
  uint8_t triggerHooks_ : 3 = 0;  // of a node: the trigger hooks that its components may override, as Hook >> 4
  uint8_t staleBelow_ : 2 = 0;    // of a node: the Stale bits that all its children have
  Layer layer_;

  Node* node_;
};

/// A place in the scene's tree, with a pose and components.
class Node final : public SceneObject {
 public:
  /// An empty, active node.
  static Ref<Node> Create(std::string name, Ref<SceneObject> parent = nullptr);
  ~Node() override;
  std::string Describe() const override { return Path(); }

  // For the engine's walks, which run no game code on the way.
  const std::vector<Node*>& ChildNodes() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Node* ParentNode() const { return parent_; }
  /// Starts loading the first `bytes` of each component, for a walk over them that is to follow.
  void PrefetchComponents(size_t bytes = 64) const {
    for (const auto& component : components_) Prefetch::Lines(component.get(), bytes);
  }
  /// The hooks that switching a node off or on runs reach all of it and its components, which a pass over thousands
  /// seldom finds in the cache. Such a pass asks for the nodes it will switch a few places ahead, in steps, each
  /// reading only what the one before has brought: the node `kSwitchSteps` places ahead, its list of components one
  /// place nearer, and the components the place before their turn.
  static constexpr int kSwitchSteps = 3;
  void PrefetchForSwitch(int placesAhead) const {
    if (placesAhead == 3) Prefetch::Lines(this, sizeof(Node));
    if (placesAhead == 2) Prefetch::Lines(components_.data(), components_.size() * sizeof(components_[0]));
    if (placesAhead == 1) PrefetchComponents(Prefetch::kComponentBytes);
  }
  /// Brings its world pose up to date, for a pass over thousands of nodes: most often only the node's own position has
  /// moved, under a parent that is neither stale nor turned, which is done here without a call.
  [[gnu::always_inline]] Node& FreshInPass() {
    if (stale_ == kPosition && (!parent_ || (!parent_->stale_ && parent_->upright_))) {
      position_ = parent_ ? parent_->position_ + localPosition_ : localPosition_;
      if (parent_ && parent_->staleBelow_) parent_->staleBelow_ = 0;
      stale_ = 0;
    }
    Fresh();
    return *this;
  }
  /// What `FreshInPass` has brought up to date, read without looking again.
  Vec3 FreshPosition() const { return position_; }
  bool FreshUpright() const { return upright_; }
  /// Neither turned nor scaled in the world.
  bool IsUpright() { return Fresh().upright_; }
  /// Its x and y axes in the world, seen from the front. Those of a node that is only turned and evenly scaled come
  /// from its first cache line.
  std::array<Vec2, 2> FlatAxes() {
    const Node& fresh = Fresh();
    if (fresh.flatTurn_) return {fresh.turn_, Vec2(-fresh.turn_.y, fresh.turn_.x)};
    return {Vec2(fresh.basis_[0]), Vec2(fresh.basis_[1])};
  }
  /// At most turned: no axis stretched, shrunk or mirrored in the world.
  bool IsUnscaled() { return Fresh().unscaled_; }
  /// The trigger hooks (`Component::Hook`) that some of its components override, or once did: the contact pass
  /// spares the pairs that no side listens to.
  uint8_t TriggerHooks() const { return static_cast<uint8_t>(triggerHooks_ << 4); }
  /// Grows each time a node's `TriggerHooks` do.
  static uint32_t TriggerHooksGrown() { return triggerHooksGrown_; }

 private:
  friend class SceneObject;
  friend class Component;
  friend struct Lifecycle;

  /// What of the world pose is out of date. A node's descendants always have its bits too.
  enum Stale : uint8_t { kPosition = 1, kBasis = 2, kPose = kPosition | kBasis };

  explicit Node(std::string name);
  // Children that nobody has read since they were last marked need not be visited again: a child that refreshes
  // clears its parent's `staleBelow_`.
  void MarkStale(uint8_t what) {
    if ((stale_ & what) == what) return;
    stale_ |= what;
    if (hasChildren_ && (staleBelow_ & what) != what) MarkChildrenStale(what);
  }
  void MarkChildrenStale(uint8_t what);
  /// Whether a move of it would go down to its children.
  bool MarksChildren() const { return hasChildren_ && !(staleBelow_ & kPosition); }
  const Node& Fresh() {
    if (stale_) Refresh();
    return *this;
  }

  void Refresh();
  inline static uint32_t triggerHooksGrown_ = 0;

  // The first cache line holds, with the switches above, all that moving a node without turning it reads and writes,
  // and what the passes over every collider and drawable ask of an upright or a turned one; the second holds its axes.
  // The rest is seldom read in a frame.
  Node* parent_ = nullptr;
  Vec3 localPosition_{0};
  Vec3 position_{0};
  Vec2 turn_{1, 0};  // the x axis of `basis_`, seen from the front
  Mat3 basis_{1};
  Quat rotation_ = kNoRotation;
  Vec3 localScale_{1};
  Quat localRotation_ = kNoRotation;
  std::vector<Node*> children_;  // owned
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

inline Ref<Node> SceneObject::GetNode() const { return node_; }
inline const std::string& SceneObject::Name() const { return node_->name_; }
inline const std::string& SceneObject::Tag() const { return node_->tag_; }
inline Layer SceneObject::GetLayer() const { return node_->layer_; }
inline bool SceneObject::IsActive() const { return node_->active_; }
inline bool SceneObject::IsActiveSelf() const { return node_->activeSelf_; }
inline Ref<Node> SceneObject::Parent() const { return node_->parent_; }
inline int SceneObject::ChildCount() const { return static_cast<int>(node_->children_.size()); }
inline Vec3 SceneObject::Position() const { return node_->Fresh().position_; }
inline Vec3 SceneObject::LocalPosition() const { return node_->localPosition_; }
[[gnu::always_inline]] inline void SceneObject::SetPosition(Vec3 position) {
  Node* parent = node_->parent_;
  if (parent && (parent->stale_ || !parent->upright_)) return SetPositionUnder(*parent, position);
  SetLocalPosition(parent ? position - parent->position_ : position);
}
[[gnu::always_inline]] inline void SceneObject::SetLocalPosition(Vec3 position) {
  node_->localPosition_ = position;
  node_->MarkStale(Node::kPosition);
}
inline Quat SceneObject::Rotation() const { return node_->Fresh().rotation_; }
inline Quat SceneObject::LocalRotation() const { return node_->localRotation_; }
inline Vec3 SceneObject::LocalScale() const { return node_->localScale_; }
inline const Mat3& SceneObject::Basis() const { return node_->Fresh().basis_; }

// The look-up templates above are defined there.
#include "platform/scene/component.h"
