/*
 * Answers look-ups over the active part of the node tree and replaces one scene with the next. A
 * request to load merely stores a name; the tree changes later, when SwapSceneIfAsked takes that
 * name and instantiates its template. The look-ups by name and tag share one depth-first walk, and
 * the single-result forms return the first entry of the full list.
 */
#include "platform/scene/scene.h"

#include "platform/base/log.h"
#include "platform/content/asset.h"
#include "platform/content/template.h"
#include "platform/scene/lifecycle.h"

namespace {

// Empty until a first scene has loaded, which is how the swap tells a fatal failure from one it
// can log.
std::string currentName;
std::optional<std::string> nextName;

// Skips an inactive node together with its whole subtree, and adds a parent before its children.
template <class Test>
void CollectActive(const std::vector<Node*>& nodes, Test test, std::vector<Ref<Node>>& found) {
  for (Node* node : nodes) {
    if (!node->IsActive()) continue;
    if (test(*node)) found.push_back(node);
    CollectActive(node->ChildNodes(), test, found);
  }
}

/// Whether the path's last name is the node's, and the names before it are its ancestors', in order.
bool HasPath(const Node& node, std::string_view path) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is compared as
  // one name.
  size_t slash = path.rfind('/');
  if (node.Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  // Ancestors need not be adjacent: "A/C" also fits a C whose parent is B, under A. Trying each
  // ancestor in turn lets a farther one match where a nearer one of the same name fails.
  for (Node* ancestor = node.ParentNode(); ancestor; ancestor = ancestor->ParentNode()) {
    if (HasPath(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

Ref<Node> First(const std::vector<Ref<Node>>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

void Scene::Load(std::string_view name) { nextName = name; }
bool Scene::IsLoading() { return nextName.has_value(); }
const std::string& Scene::Name() { return currentName; }

std::vector<Component*> Scene::ActiveComponents() {
  std::vector<Component*> components;
  for (Node* root : Roots()) {
    if (root->IsActive()) CollectComponents(*root, Among::Active, components);
  }
  return components;
}

std::vector<Ref<Node>> Scene::FindAllNamed(std::string_view path) {
  std::vector<Ref<Node>> found;
  CollectActive(Roots(), [path](const Node& node) { return HasPath(node, path); }, found);
  return found;
}

std::vector<Ref<Node>> Scene::FindAllTagged(std::string_view tag) {
  std::vector<Ref<Node>> found;
  CollectActive(Roots(), [tag](const Node& node) { return node.Tag() == tag; }, found);
  return found;
}

Ref<Node> Scene::FindNamed(std::string_view path) { return First(FindAllNamed(path)); }
Ref<Node> Scene::FindTagged(std::string_view tag) { return First(FindAllTagged(tag)); }

void Lifecycle::SwapSceneIfAsked() {
  if (!nextName) return;
  // The request is cleared before any other work, so a Load made during the swap stays pending for
  // the next call.
  std::string name = *std::exchange(nextName, std::nullopt);
  // The template is loaded before the old scene is destroyed, so a missing one leaves the current
  // scene in play.
  Template source = Template::Load("scenes/" + name);
  // With no scene before it, the game would run on in a blank window.
  if (!source && currentName.empty())
    throw std::runtime_error(
        fmt::format("the first scene cannot be loaded: there is no {}", Content::FilePath("scenes/" + name + ".json")));
  if (!source) return Log::Error("no scene \"{}\"", name);

  DestroyScene(/*all=*/false);
  currentName = name;
  Ref<Node> holder = Instantiate(source, {.inactive = true});
  // The children are taken out of the temporary holder before it is deleted, then linked without a
  // parent, which makes them roots.
  std::vector<Node*> tops = std::exchange(holder->children_, {});
  holder->hasChildren_ = false;
  Unlink(*holder);
  delete holder.Pointer();
  for (Node* top : tops) Link(*top, nullptr);
  Settle(tops);

  for (Component* component : Scene::ActiveComponents()) {
    if (component->IsRunning()) Guarded(component, [&] { component->OnSceneLoaded(); });
  }
  RunStarts();
}
