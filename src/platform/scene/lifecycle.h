#pragma once

#include <span>

#include "platform/scene/component.h"

/// The engine's side of nodes and components: building them, running their hooks, destroying them.
struct Lifecycle {
  /// A node that is not awake yet, whatever its switch says. With no parent it is a root of the scene.
  static Node* NewNode(std::string name, bool activeSelf, Node* parent);
  /// The root of a tree outside the scene, which never wakes.
  static Node* NewTemplateRoot(std::string name, bool activeSelf);
  /// Runs no hook.
  static Component* Attach(Node& node, std::unique_ptr<Component> component, uint8_t hooks, bool enabled);
  static void Link(Node& node, Node* parent);
  static void Unlink(Node& node);

  /// Brings the trees' activity in line with their switches and parents, and runs the hooks that this calls for.
  static void Settle(std::span<Node* const> tops);
  static void Settle(Node* top) { Settle({&top, 1}); }
  static void Settle(Component& component);
  static void SetEnabled(Component& component, bool enabled);

  static void RunStarts();
  static void RunUpdates(Component::Hook hook);
  static void QueueDestruction(Ref<SceneObject> nodeOrComponent);
  static void DestroyQueued();
  /// At once. `all` takes the kept trees too.
  static void DestroyScene(bool all);
  static void SwapSceneIfAsked();

 private:
  static void MarkActivity(Node& node, std::vector<Component*>& changed);
  static void SetListed(Component& component, bool listed);
  static bool RunLastHooks(Component& component);
};
