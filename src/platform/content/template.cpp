/*
 * Builds a document's node tree once, as a template, and makes live copies of such trees. RootOf
 * creates the nodes and components from the expanded JSON and only then reads the component
 * fields; Instantiate likewise copies the structure first and the fields second. Both need that
 * order because a field may refer to a node or component anywhere in the tree. Between the passes,
 * lists of pending components carry what the second one needs.
 */
#include "platform/content/template.h"

#include "platform/base/strings.h"
#include "platform/content/fields.h"
#include "platform/content/library.h"
#include "platform/scene/lifecycle.h"

namespace {

/// A key with a capital names a component: "CircleCollider", or "CircleCollider 2" for a second one.
/// So does the name of a class that has none.
bool NamesComponent(const std::string& key) {
  return (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') || Classes::Find(key);
}

void ReadProperty(Node& node, const std::string& key, const Json& json, Reader& reader) {
  static const std::vector<std::string> kKeys = {"position", "rotation", "scale",    "layer",   "tag",
                                                 "name",     "active",   "abstract", "children"};
  if (!std::ranges::count(kKeys, key))
    return reader.Fail(fmt::format("no property \"{}\"{}", key, DidYouMean(key, kKeys)));

  Trail::Step step(reader, key);
  // Starts from the default it is given, so after a mistake that default is what gets set, such as
  // a scale of 1.
  auto read = [&]<class T>(T value) {
    reader.Read(value, json);
    return value;
  };
  float number = static_cast<float>(json.Number());
  if (key == "position") node.SetLocalPosition(read(Vec3(0)));
  // A lone number turns about the z axis: 90 means (0, 0, 90). For scale, 2 means (2, 2, 2).
  if (key == "rotation") node.SetLocalEuler(json.IsNumber() ? Vec3(0, 0, number) : read(Vec3(0)));
  if (key == "scale") node.SetLocalScale(json.IsNumber() ? Vec3(number) : read(Vec3(1)));
  if (key == "layer") node.SetLayer(read(Layer()));
  if (key == "tag") node.SetTag(read(std::string()));
  if (key == "name") node.SetName(read(std::string()));
  // Only the kind is checked here. "active" is applied when the node is created, and "abstract" is
  // read by Content::CheckAll.
  if (key == "active" || key == "abstract") read(true);
  if (key == "children" && !json.IsMap()) reader.Expected("an object of nodes by name", json);
}

/// Builds a template in two passes: the whole tree, then the fields, which may refer to any part of it.
class TreeBuilder {
 public:
  explicit TreeBuilder(const std::string& file) : reader_(file) {}

  void Build(Node& root, const Json& json) {
    AddParts(root, json, "");
    for (const auto& [component, fields, place] : unread_) {
      Trail::Step step(reader_, place);
      // Each component may sit on another node, and "@" references start from this one, so it is
      // set anew before each read.
      reader_.node = component->GetNode().Pointer();
      reader_.ReadObject(*component, *fields);
    }
  }

 private:
  // `fields` points into the document's JSON, which must stay unchanged until the second pass.
  // RootOf passes the cached expansion, which outlives the builder.
  struct Unread {
    Component* component;
    const Json* fields;
    std::string place;
  };

  void AddParts(Node& node, const Json& json, const std::string& place) {
    {
      // `place` ends in a slash, which is cut: "Box/Lamp/" gives "Box/Lamp". For the root it is
      // empty, the length wraps round to the largest value, and the cut yields an empty step that
      // adds nothing.
      Trail::Step step(reader_, std::string_view(place).substr(0, place.size() - 1));
      if (!json.IsMap()) reader_.Expected("a node", json);
      for (const auto& [key, value] : json.Members()) {
        if (value.IsNull()) continue;  // taken out by the template that extends this one
        if (!NamesComponent(key)) {
          ReadProperty(node, key, value, reader_);
        } else if (Component* component = AddComponent(node, key.substr(0, key.find(' ')), value)) {
          // Keeps the full key, so mistakes in "CircleCollider 2" are not taken for those of the
          // first one.
          unread_.push_back({component, &value, place + key});
        }
      }
    }
    // Runs after the step above has ended, since each child's `place` is already the whole path
    // from the root and would otherwise be written after this node's.
    for (const auto& [name, child] : json["children"].Members()) {
      if (!child.IsNull())
        AddParts(*Lifecycle::NewNode(name, child["active"].Bool(true), &node), child, place + name + "/");
    }
  }

  Component* AddComponent(Node& node, const std::string& name, const Json& fields) {
    std::unique_ptr<Object> object = CreateByName(name, reader_);
    if (!object) return nullptr;
    // Checked while the unique_ptr still owns the object, so one of the wrong class is freed on
    // return. After Attach is handed the component, the builder keeps only a plain pointer.
    if (!IsA<Component>(*object)) {
      reader_.Fail(name + " is not a component");
      return nullptr;
    }
    return Lifecycle::Attach(node, std::unique_ptr<Component>(static_cast<Component*>(object.release())),
                             Classes::Find(name)->hooks, fields["enabled"].Bool(true));
  }

  Reader reader_;
  std::vector<Unread> unread_;
};

struct ComponentCopy {
  const ClassInfo* info;
  Component* copy;
  const Component* original;
};

// Makes the nodes and bare components, and notes each pair of original and copy. `active` is
// passed apart so that Instantiate can switch off the top node while those below keep their own
// setting.
Node* CopyTree(const Node& original, bool active, Node* parent, Copier& copier,
               std::vector<ComponentCopy>& components) {
  Node* copy = Lifecycle::NewNode(original.Name(), active, parent);
  copier.copies[&original] = copy;
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());
  copy->SetLayer(original.GetLayer());
  copy->SetTag(original.Tag());
  for (const auto& owned : original.Components()) {
    const Component& component = *owned;
    const ClassInfo* info = Classes::Find(typeid(component));
    if (!info) continue;  // a helper that code added to a live object
    std::unique_ptr<Component> made(static_cast<Component*>(info->create()));
    components.push_back(
        {info, Lifecycle::Attach(*copy, std::move(made), info->hooks, component.IsEnabled()), &component});
    // Copier::CopyOf uses these entries to turn references within the original into references
    // within the copy. References to anything outside the tree stay as they are.
    copier.copies[&component] = components.back().copy;
  }
  for (const Node* child : original.ChildNodes()) CopyTree(*child, child->IsActiveSelf(), copy, copier, components);
  return copy;
}

}  // namespace

Node& Library::RootOf(Document& document) {
  if (!document.root) {
    const Json& json = Expanded(document);
    // "enemies/Bat" gives "Bat", and a path without a slash is taken whole. A "name" in the JSON
    // replaces it during the build.
    std::string name = document.path.substr(document.path.rfind('/') + 1);
    document.root.reset(Lifecycle::NewTemplateRoot(name, json["active"].Bool(true)));
    TreeBuilder(document.file).Build(*document.root, json);
  }
  return *document.root;
}

Template Template::Load(std::string_view path) {
  Template source;
  // An unknown path gives an empty template and no message; the caller decides whether that is a
  // mistake.
  source.document_ = Library::Find(path);
  return source;
}

Template Template::LoadResource(std::string_view path) { return Load("resources/" + std::string(path)); }

Ref<Node> Template::Root() const {
  if (!document_) ThrowNone("Template");
  return &Library::RootOf(*document_);
}

const std::string& Template::Path() const {
  if (!document_) ThrowNone("Template");
  return document_->path;
}

Ref<Node> Instantiate(Ref<Node> original, const Placement& placement) {
  Copier copier;
  std::vector<ComponentCopy> components;
  bool active = original->IsActiveSelf() && !placement.inactive;
  // Copied without the parent first. Were the copy linked into the original at once, the walk
  // would meet its own new nodes and might not end.
  Node* copy = CopyTree(*original, active, nullptr, copier, components);
  if (placement.parent) {  // only now: it may lie inside the original
    Lifecycle::Unlink(*copy);
    Lifecycle::Link(*copy, placement.parent.Pointer());
  }
  // All copies exist by now, so references between any two parts can be redirected, whichever was
  // made first.
  for (const auto& [info, to, from] : components) {
    copier.CopyFields(*info, dynamic_cast<void*>(to), dynamic_cast<const void*>(from));
  }
  // Without a position or rotation in the placement, the local ones taken from the original stand.
  if (placement.position) copy->SetPosition(*placement.position);
  if (placement.rotation) copy->SetRotation(*placement.rotation);
  // Comes last, when the fields, the parent and the placement are all in their final state.
  Lifecycle::Settle(copy);
  return copy;
}
