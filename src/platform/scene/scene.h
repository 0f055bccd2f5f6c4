#pragma once

#include "platform/scene/component.h"

/// The objects now in play. A scene is the template "scenes/<name>", whose children become roots.
namespace Scene {

/// The swap comes at the start of the next frame; the last request wins.
void Load(std::string_view name);
bool IsLoading();
const std::string& Name();

const std::vector<Node*>& Roots();
/// Of active nodes, parents first.
std::vector<Component*> ActiveComponents();

// Look-ups see active nodes only, and walk the whole scene.

/// "Name" or "Parent/Child".
std::vector<Ref<Node>> FindAllNamed(std::string_view path);
Ref<Node> FindNamed(std::string_view path);
std::vector<Ref<Node>> FindAllTagged(std::string_view tag);
Ref<Node> FindTagged(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll() {
  return OfClass<T>(ActiveComponents());
}

template <class T>
Ref<T> Find() {
  for (Node* root : Roots()) {
    if (Ref<T> found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
  }
  return nullptr;
}

}  // namespace Scene
