/*
 * Keeps a tree of nodes whose world poses are worked out only when read. Pose setters store local
 * values and mark the node and its descendants stale; a read goes through `Fresh` to `Refresh`,
 * which brings the ancestors up to date and then builds on the parent's pose. World setters first
 * convert their value against the parent. Linking, switching, attaching and destroying are handed
 * to `Lifecycle`, where `Settle` comes last, as it runs the hooks.
 */
#include "platform/scene/node.h"

#include <cstring>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/content/classes.h"
#include "platform/content/json.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace {

const std::vector<Node*>& SiblingsOf(const Node& node) {
  return node.ParentNode() ? node.ParentNode()->ChildNodes() : Scene::Roots();
}

// Each part of the path may match at any depth below the match before it. If the rest is not found
// under a matching child, the whole path is tried again further down.
Node* FindUnder(const Node& top, std::string_view path) {
  size_t slash = path.find('/');
  for (Node* child : top.ChildNodes()) {
    if (child->Name() == path.substr(0, slash)) {
      if (Node* found = slash == path.npos ? child : FindUnder(*child, path.substr(slash + 1))) return found;
    }
    if (Node* found = FindUnder(*child, path)) return found;
  }
  return nullptr;
}

/// Divides axis by axis; where the divisor is 0 there is no answer, and `fallback` stands.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

Node::Node(std::string name) : SceneObject(this), name_(std::move(name)) {}

Node::~Node() {
  // The children go before this node's own components, which are members and so outlive the
  // destructor's body.
  for (Node* child : children_) delete child;
}

Ref<Node> Node::Create(std::string name, Ref<SceneObject> parent) {
  Node* node = Lifecycle::NewNode(std::move(name), true, parent ? parent->node_ : nullptr);
  Lifecycle::Settle(node);
  return node;
}

void Node::MarkChildrenStale(uint8_t what) {
  // Once set, a later move of this node skips the children, until one of them refreshes and clears
  // the bits.
  staleBelow_ |= what;
  for (Node* child : children_) Prefetch::Lines(child, 64);  // so that they come at once
  for (Node* child : children_) child->MarkStale(what);
}

void Node::Refresh() {
  // Must come first, as everything below reads the parent's world fields directly.
  if (parent_) parent_->Fresh();
  if (stale_ & kBasis) {
    basis_ = glm::mat3_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) basis_[axis] *= localScale_[axis];
    rotation_ = localRotation_;
    if (parent_) rotation_ = parent_->rotation_ * rotation_;
    // An upright parent's basis is exactly the identity, so the product can be spared.
    if (parent_ && !parent_->upright_) basis_ = parent_->basis_ * basis_;
    upright_ = basis_ == Mat3(1);
    unscaled_ = localScale_ == Vec3(1) && (!parent_ || parent_->unscaled_);
    turn_ = Vec2(basis_[0]);
    Vec2 quarter(-turn_.y, turn_.x), y(basis_[1]);
    // Turned by 90 degrees, x is (0, 1), and its quarter turn (-1, 0) is y. An uneven scale breaks
    // the match.
    flatTurn_ = std::memcmp(&quarter, &y, sizeof(y)) == 0;  // to the bit, so that both ways give the same axes
  }
  position_ = localPosition_;
  if (parent_) {
    position_ = parent_->position_ + (parent_->upright_ ? position_ : parent_->basis_ * position_);
    // This child is about to lose its stale bits, so the parent's next move has to visit its
    // children again.
    if (parent_->staleBelow_) parent_->staleBelow_ = 0;
  }
  stale_ = 0;
}

void SceneObject::SetName(std::string name) { node_->name_ = std::move(name); }
std::string SceneObject::Path() const { return node_->parent_ ? node_->parent_->Path() + "/" + Name() : Name(); }
void SceneObject::SetTag(std::string tag) { node_->tag_ = std::move(tag); }
void SceneObject::SetLayer(Layer layer) { node_->layer_ = layer; }

void SceneObject::SetActive(bool active) {
  if (node_->activeSelf_ == active) return;
  node_->activeSelf_ = active;
  Lifecycle::Settle(node_);
}

void SceneObject::Destroy(float delay) {
  if (delay <= 0) return Lifecycle::QueueDestruction(node_);
  // Holds the node rather than `this`, which may be a component that is removed before the delay
  // ends.
  After(Seconds(delay), {node_, [node = node_] { node->Destroy(); }});
}

void SceneObject::KeepAcrossScenes() {
  if (node_->parent_) return node_->parent_->KeepAcrossScenes();
  node_->kept_ = true;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  Node* parent = newParent ? newParent->node_ : nullptr;
  if (parent == node_->parent_) return;
  // `IsUnder` is true of the node itself too. The check precedes any change, so a throw leaves the
  // tree as it was.
  if (parent && parent->IsUnder(node_)) throw std::logic_error(Path() + " cannot be put under itself");

  // Read before unlinking, while the old parent still determines them.
  Vec3 position = Position(), scale = WorldScale();
  Quat rotation = Rotation();
  Lifecycle::Unlink(*node_);
  Lifecycle::Link(*node_, parent);
  // The mark counts only on a root, so a node that leaves a kept tree to become a root must be
  // marked anew.
  node_->kept_ = false;
  // The world pose depends on the new parent even where the local values stay.
  node_->MarkStale(Node::kPose);
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 6 under a parent of scale 2 becomes local 3. Where the parent's scale is 0, the
    // local scale stays.
    SetLocalScale(parent ? Divided(scale, parent->WorldScale(), LocalScale()) : scale);
  }
  Lifecycle::Settle(node_);
}

Ref<Node> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  return node_->children_[index];
}

std::vector<Ref<Node>> SceneObject::Children() const { return {node_->children_.begin(), node_->children_.end()}; }

Ref<Node> SceneObject::Find(std::string_view path) const { return FindUnder(*node_, path); }

int SceneObject::SiblingIndex() const {
  const auto& siblings = SiblingsOf(*node_);
  return static_cast<int>(std::ranges::find(siblings, node_) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = const_cast<std::vector<Node*>&>(SiblingsOf(*node_));
  // The index counts places without the node: in A, B, C, moving A to 2 gives B, C, A. A node
  // missing from the list is left alone.
  if (!std::erase(siblings, node_)) return;
  siblings.insert(index < 0 || index > std::ssize(siblings) ? siblings.end() : siblings.begin() + index, node_);
}

bool SceneObject::IsUnder(Ref<SceneObject> ancestor) const {
  return ancestor && (ancestor->node_ == node_ || (node_->parent_ && node_->parent_->IsUnder(ancestor)));
}

void SceneObject::SetPositionUnder(Node& parent, Vec3 position) {
  // `Fresh` in the condition also makes `position_` current for the subtraction.
  SetLocalPosition(parent.Fresh().upright_ ? position - parent.position_ : parent.ToLocal(position));
}

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's turn only for a quaternion of unit length.
  SetLocalRotation(node_->parent_ ? glm::conjugate(node_->parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetLocalRotation(Quat rotation) {
  // A turn leaves the node's own position alone but moves its children, so both bits are passed
  // down.
  if (std::exchange(node_->localRotation_, rotation) != rotation) node_->MarkStale(Node::kPose);
}

void SceneObject::RotateAround(Vec3 center, float degrees) {
  SetPosition(center + RotationZ(degrees) * (Position() - center));
  // Normalized so that rounding does not build up over repeated turns.
  SetRotation(glm::normalize(RotationZ(degrees) * Rotation()));
}

void SceneObject::SetUp(Vec2 direction) {
  // Up is (0, 1), angle 0; a direction of (1, 0) gives atan2(-1, 0), which is -90, a clockwise
  // quarter.
  SetAngle(direction == Vec2(0) ? 0 : std::atan2(-direction.x, direction.y) * kRadToDeg);
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(node_->localScale_, scale) != scale) node_->MarkStale(Node::kPose);
}

// Multiplies axis by axis and ignores turns: a child turned 90 degrees under scale (2, 1, 1)
// reports x as 2, though its y axis is the one stretched in `Basis`.
Vec3 SceneObject::WorldScale() const {
  return node_->parent_ ? node_->parent_->WorldScale() * LocalScale() : LocalScale();
}

Vec3 SceneObject::ToLocal(Vec3 point) const {
  // The outermost ancestor's transform is undone first, then each one down to this node.
  if (node_->parent_) point = node_->parent_->ToLocal(point);
  return Divided(glm::conjugate(LocalRotation()) * (point - LocalPosition()), LocalScale(), Vec3(0));
}

bool SceneObject::Send(std::string_view name, const Json& argument) {
  bool found = false;
  for (Ref<Component> component : GetAll<Component>()) {
    Component& target = *component;
    const ClassInfo* info = Classes::Find(typeid(target));
    const OperationInfo* operation = info ? info->FindOperation(name) : nullptr;
    if (operation) Guarded(component, [&] { operation->call(target, argument); });
    found |= operation != nullptr;
  }
  return found;
}

bool SceneObject::Send(std::string_view name) { return Send(name, {}); }

Component* SceneObject::Adopt(std::unique_ptr<Component> made, uint8_t hooks) {
  Component* component = Lifecycle::Attach(*node_, std::move(made), hooks, true);
  Lifecycle::Settle(*component);
  return component;
}

uint16_t ComponentClassId(const std::type_info& type) {
  static std::unordered_map<std::type_index, uint16_t> ids;
  // The id is computed before the insertion, so the first class asked for gets 1. Ids follow the
  // order of asking and may differ between runs.
  auto [at, added] = ids.try_emplace(type, static_cast<uint16_t>(ids.size() + 1));
  if (added && ids.size() >= UINT16_MAX) throw std::length_error("too many classes of component");
  return at->second;
}

// `Path` needs a node, so a component without one gives just its class name.
std::string Component::Describe() const { return (node_ ? Path() + "/" : "") + ClassName(); }
void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }
void Component::Remove() { Lifecycle::QueueDestruction(this); }

void CollectComponents(const Node& top, Among among, std::vector<Component*>& components) {
  for (const auto& component : top.Components()) components.push_back(component.get());
  for (Node* child : top.ChildNodes()) {
    // Tests each child's own switch, not that of `top` or its ancestors; a child switched off
    // hides its whole subtree.
    if (child->IsActiveSelf() || among == Among::All) CollectComponents(*child, among, components);
  }
}
