#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/node.h"

struct Document;

/// A tree of nodes in content, from which objects are copied. It is parsed on first use and is never active.
/// Equal templates are the same document; a write to a field of its components shows in later copies.
class Template {
 public:
  Template() = default;
  Template(std::nullptr_t) {}
  /// None when there is no such document.
  static Template Load(std::string_view path);
  /// The same under "resources/".
  static Template LoadResource(std::string_view path);

  explicit operator bool() const { return document_ != nullptr; }
  Ref<Node> Root() const;
  Node* operator->() const { return &*Root(); }
  const std::string& Path() const;
  bool operator==(const Template&) const = default;

 private:
  friend struct std::hash<Template>;
  Document* document_ = nullptr;
};

template <>
struct std::hash<Template> {
  size_t operator()(const Template& source) const { return std::hash<Document*>()(source.document_); }
};

/// A template whose root has a `T`. The content check makes sure of it.
template <class T>
class TemplateOf : public Template {
 public:
  TemplateOf() = default;
  TemplateOf(std::nullptr_t) {}
  explicit TemplateOf(Template source) : Template(source) {}
  T* operator->() const { return &*Root()->template Get<T>(); }
};

/// Where a copy goes. The pose is in the world; what is left out is the original's local pose.
struct Placement {
  Ref<Node> parent = nullptr;
  std::optional<Vec3> position = std::nullopt;
  std::optional<Quat> rotation = std::nullopt;
  /// Leaves the copy switched off, so that it can be prepared before its hooks run.
  bool inactive = false;
};

/// Copies a tree, its listed fields and the references inside it. An active copy has run its create and enable hooks.
Ref<Node> Instantiate(Ref<Node> original, const Placement& placement = {});
inline Ref<Node> Instantiate(Template source, const Placement& placement = {}) {
  return Instantiate(source.Root(), placement);
}
template <class T>
Ref<T> Instantiate(TemplateOf<T> source, const Placement& placement = {}) {
  return Instantiate(source.Root(), placement)->template Get<T>();
}
