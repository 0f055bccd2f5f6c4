/*
 * Reads JSON into objects through their listed fields, and copies and checks objects by the same
 * lists. ReadFields matches each JSON member to a field and lets the field's type read it;
 * references, records and bound calls come back to the Reader methods here. Names starting with
 * "@" are resolved from `node`, which the caller must set before reading a component. Mistakes go
 * to Trail::Fail with the current place, and reading continues with the next member.
 */
#include "platform/content/reader.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/fields.h"
#include "platform/content/library.h"

namespace {

// Lists the node and all its descendants, for the suggestions in a failed lookup.
void CollectNames(const Node& node, std::vector<std::string>& names) {
  names.push_back(node.Name());
  for (const Node* child : node.ChildNodes()) CollectNames(*child, names);
}

/// Keys that belong to the loader, not to the class.
bool IsReserved(const std::string& key) { return key == "class" || key == "enabled" || key == "abstract"; }

// Has the shape of a component's operation so that ReadCall can bind it alike. The cast holds
// because ReadCall pairs it with a node only. Without an argument it switches the node off, as
// null reads as false.
void SetActiveOperation(Object& node, const Json& active) { static_cast<Node&>(node).SetActive(active.Bool()); }

}  // namespace

void Trail::Fail(std::string_view message) {
  failed_ = true;
  // A mistake in Box/Image of menu.json reads "menu.json: Box/Image: ...", and one at the top
  // leaves out the place.
  if (!file_.empty()) Log::Error("{}: {}{}{}", file_, place_, place_.empty() ? "" : ": ", message);
}

// The length is taken before the slash is added, so the destructor removes both: "Box" grows to
// "Box/Image" and shrinks back to "Box". Steps must therefore end in the reverse of the order they
// began.
Trail::Step::Step(Trail& trail, std::string_view name) : trail_(trail), length_(trail.place_.size()) {
  if (length_ > 0) trail.place_ += '/';
  trail.place_ += name;
}

std::unique_ptr<Object> CreateByName(std::string_view name, Reader& reader) {
  const ClassInfo* info = Classes::Find(name);
  if (info && info->create) {
    // Content::UnusedClasses reads this mark.
    info->used = true;
    return std::unique_ptr<Object>(info->create());
  }
  std::vector<std::string> names;
  for (const ClassInfo* other : Classes::All()) {
    if (other->create) names.push_back(other->name);
  }
  reader.Fail(info ? fmt::format("{} is abstract", name)
                   : fmt::format("no class \"{}\"{}", name, DidYouMean(name, names)));
  return nullptr;
}

void Reader::Expected(std::string_view what, const Json& found) {
  // At most 60 characters of the JSON are quoted, so a whole object cannot flood the log.
  Fail(fmt::format("expected {}, not {:.60}", what, found.ToString()));
}

void Reader::ReadObject(Object& object, const Json& json) {
  // Field offsets count from the start of the complete object. The cast to void* finds that
  // address even when the Object base lies elsewhere in it.
  ReadFields(Classes::Of(typeid(object)), dynamic_cast<void*>(&object), json);
}

void Reader::ReadFields(const ClassInfo& info, void* object, const Json& json) {
  if (!json.IsMap()) return Expected("an object", json);
  for (const Json::Member& member : json.Members()) {
    bool found = false;
    info.ForEachField(object, [&](const FieldInfo& field, size_t offset) {
      // The walk over the fields cannot be stopped, so `found` makes the first field of a name win
      // and ignores the rest.
      if (found || member.key != field.name) return;
      found = true;
      Step step(*this, member.key);
      // Null takes back what an extended document set, which leaves the class's default.
      if (!member.value.IsNull()) field.type->read(static_cast<char*>(object) + offset, member.value, *this);
    });
    if (found || skipUnknownFields || IsReserved(member.key)) continue;
    std::vector<std::string> names;
    info.ForEachField(object, [&](const FieldInfo& field, size_t) { names.push_back(field.name); });
    Fail(fmt::format("no field \"{}\"{}", member.key, DidYouMean(member.key, names)));
  }
}

void Reader::ReadEnum(int& value, const EnumTable& table, const Json& json) {
  // Only input from outside may give an enum as a number; the game's own documents must use names.
  if (json.IsNumber() && skipUnknownFields) return Read(value, json);
  std::optional<int> named = table.ValueOf(json.Text());
  if (!named) return Fail(fmt::format("no value {}{}", json.ToString(), DidYouMean(json.Text(), table.names)));
  value = *named;
}

Template Reader::ReadTemplate(const Json& json) {
  // This only finds the document. Its tree is built when the root is first asked for, so templates
  // may refer to each other, or to themselves, without endless loading.
  Template source = Template::Load(json.Text());
  if (!source && !json.IsNull()) Fail(Library::NoSuchDocument(json.IsText() ? json.Text() : json.ToString()));
  return source;
}

/// The nearest match wins: under this node, else under its parent, and so on up. So a template's references keep
/// their meaning when it is a child of another, even beside a second copy of itself.
Node* Reader::FindNode(std::string_view path) {
  // A bare "@" is the node being read itself.
  if (path.empty()) return node;
  if (path == ".." && node->ParentNode()) return node->ParentNode();
  Node* top = node;
  // `top` trails one step behind `scope`, so when the search runs out at the root's missing parent
  // it holds the root, and the suggestions cover the whole tree.
  for (Node* scope = node; scope; top = std::exchange(scope, scope->ParentNode())) {
    if (scope->Name() == path) return scope;
    for (Node* child : scope->ChildNodes()) {
      if (child->Name() == path) return child;
    }
    if (Ref<Node> found = scope->Find(path)) return found.Pointer();
  }
  std::vector<std::string> names;
  CollectNames(*top, names);
  Fail(fmt::format("no node \"{}\"{}", path, DidYouMean(path, names)));
  return nullptr;
}

Object* Reader::ReadReference(const Json& json, const std::type_info& type, Fits fits) {
  if (json.IsNull()) return nullptr;
  std::string_view text = json.Text();
  // Text without "@" is the path of a document. So is all text when no node is being read, as in
  // an asset.
  if (!text.starts_with('@') || !node) {
    Document* document = Library::Find(text);
    Asset* asset = document ? Library::AssetOf(*document) : nullptr;
    if (asset && fits(*asset)) return asset;
    Fail(document ? fmt::format("{} is not a {}", text, TypeName(type))
                  : Library::NoSuchDocument(json.IsText() ? text : json.ToString()));
    return nullptr;
  }

  bool upwards = text == "@^";
  Node* start = upwards ? node : FindNode(text.substr(1));
  // "@^" tries this node, then each ancestor, until something fits. "@Name" looks at the named
  // node alone. In both, the node itself is tried before its components.
  for (Node* at = start; at; at = upwards ? at->ParentNode() : nullptr) {
    if (fits(*at)) return at;
    for (const auto& component : at->Components()) {
      if (fits(*component)) return component.get();
    }
  }
  if (start) Fail(fmt::format("{} has no {}", text, TypeName(type)));
  return nullptr;
}

std::shared_ptr<Record> Reader::ReadRecord(const Json& json, const std::type_info& type, Fits fits) {
  if (json.IsNull()) return nullptr;
  // A text is a class name with every field at its default. An object may name its class under
  // "class", and otherwise gets the type the field declares.
  std::string name = json.IsText() ? json.Text() : json.Has("class") ? json["class"].Text() : TypeName(type);
  std::shared_ptr<Object> object = CreateByName(name, *this);
  if (!object) return nullptr;
  if (!fits(*object)) {
    Fail(fmt::format("{} is not a {}", name, TypeName(type)));
    return nullptr;
  }
  if (!json.IsText()) ReadObject(*object, json);
  return std::dynamic_pointer_cast<Record>(object);
}

void Reader::ReadCalls(std::vector<BoundCall>& calls, const Json& json) {
  calls.clear();
  if (!json.IsList()) return ReadCall(calls, json);
  for (const Json& call : json.Items()) ReadCall(calls, call);
}

void Reader::ReadCall(std::vector<BoundCall>& calls, const Json& json) {
  if (!json.IsText() || !node) return Expected("a call such as \"@Box.Close\"", json);
  std::string_view name = json.Text();
  Json argument;
  if (size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
    // In "@Box.SetActive(true)" the bracket is at 14 of 20 characters, which leaves 20 - 14 - 2 =
    // 4 for "true". That parses as a bool, while (Hello) is not JSON and stays a text.
    std::string written(name.substr(open + 1, name.size() - open - 2));
    argument = Json::Parse(written).value_or(written);  // a text needs no quotes
    name = name.substr(0, open);
  }
  bool upwards = !name.starts_with('@');
  Node* start = node;
  if (!upwards) {
    // The last dot splits node from operation: "@Box.Close" gives "Box" and "Close". Taking the
    // last one also lets the node part hold dots, as ".." does.
    size_t dot = name.rfind('.');
    start = FindNode(name.substr(1, dot - 1));
    name = name.substr(dot + 1);
    if (!start) return;
  }
  // Belongs to nodes, so it is bound before any component is searched, and a component's own
  // operation of this name is not reached.
  if (name == "SetActive") return calls.push_back({start, &SetActiveOperation, argument});

  std::vector<std::string> names;
  // Without "@", the nearest node upwards that has a component with the operation gets the call;
  // with it, only the named node is searched. Names passed on the way are kept for the suggestion.
  for (Node* at = start; at; at = upwards ? at->ParentNode() : nullptr) {
    for (const auto& owned : at->Components()) {
      Component& component = *owned;
      const ClassInfo& info = Classes::Of(typeid(component));
      if (const OperationInfo* operation = info.FindOperation(name)) {
        if (!argument.IsNull()) operation->checkArgument(argument, *this);
        return calls.push_back({&component, operation->call, argument});
      }
      for (const ClassInfo* base = &info; base; base = base->base) {
        for (const OperationInfo& other : base->operations) names.push_back(other.name);
      }
    }
  }
  Fail(fmt::format("no operation \"{}\"{}", name, DidYouMean(name, names)));
}

void Copier::CopyFields(const ClassInfo& info, void* to, const void* from) {
  info.ForEachField(from, [&](const FieldInfo& field, size_t offset) {
    // Both pointers must be to complete objects of the class `info` describes, because one offset
    // serves for both.
    field.type->copy(static_cast<char*>(to) + offset, static_cast<const char*>(from) + offset, *this);
  });
}

std::shared_ptr<Record> Copier::CopyRecord(const Record& original) {
  const ClassInfo& info = Classes::Of(typeid(original));
  std::shared_ptr<Record> copy(static_cast<Record*>(info.create()));
  CopyFields(info, dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(&original));
  return copy;
}

Object* Copier::CopyOf(Object* original) const {
  // The map must hold the whole tree before fields are copied; a part not yet entered would keep
  // pointing into the original.
  auto found = copies.find(original);
  return found == copies.end() ? original : found->second;
}

bool Validator::Require(bool holds, std::string_view message) {
  if (!holds) Fail(message);
  return holds;
}

void Validator::CheckFields(const ClassInfo& info, const void* object) {
  info.ForEachField(object, [&](const FieldInfo& field, size_t offset) {
    Step step(*this, field.name);
    field.type->check(static_cast<const char*>(object) + offset, *this);
  });
}

void Validator::CheckObject(const Object& object) {
  // An exception becomes a mistake of this object, and the caller goes on to the next one. The
  // field steps have unwound by then, so the place names the object and not the field.
  try {
    CheckFields(Classes::Of(typeid(object)), dynamic_cast<const void*>(&object));
    object.Validate(*this);
  } catch (const std::exception& failure) {
    Fail(failure.what());
  }
}
