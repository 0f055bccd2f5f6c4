/*
 * Keeps the index of content documents and turns each into expanded JSON, an asset or a checked
 * node tree on demand. Content::Open fills the index from disk and Content::Define adds or
 * replaces entries; after that, Library::Expanded parses a document, resolves what it extends and
 * caches the result, on which assets and trees are built. Mistakes are logged and loading goes on
 * with what is left, but the first unreadable or malformed file on disk is also kept in `damage`
 * until ThrowIfDamaged raises it.
 */
#include "platform/content/library.h"

#include <filesystem>
#include <map>
#include <set>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/fields.h"

namespace fs = std::filesystem;

// Parse gives a .txt file this class and puts the file's contents in `text`, so it loads like any
// other asset.
ASSET(TextAsset, Asset, text);

namespace {

fs::path contentFolder;

/// By lower-case path. Never freed: templates and assets last to the end.
std::map<std::string, Document>& Documents() {
  // A std::map does not move its entries when others are added, so the Document pointers that Find
  // hands out, and that templates keep, stay valid.
  static auto* documents = new std::map<std::string, Document>;
  return *documents;
}

// The largest document that is read: far beyond any of the game's own, and short of a device that never ends.
constexpr size_t kMostDocumentBytes = 16 << 20;

/// The first document on disk that could not be read or parsed: the game does not play on without it.
std::optional<std::string> damage;

std::optional<std::string> ReadDocument(const Document& document) {
  // Text given to Define wins over a file of the same path, which is then not read.
  if (document.definedText) return document.definedText;
  std::string path = contentFolder / document.file;
  if (std::optional<std::string> text = ReadPlainFile(path, kMostDocumentBytes)) return text;
  std::error_code error;
  const char* why = !IsPlainOrMissing(path)                           ? "it is not a plain file"
                    : fs::file_size(path, error) > kMostDocumentBytes ? "it is larger than 16 MB"
                                                                      : "it cannot be read";
  Trail(document.file).Fail(why);
  // Only the first failure is kept for ThrowIfDamaged; later ones are just logged.
  if (!damage) damage = fmt::format("{}: {}", document.file, why);
  return std::nullopt;
}

// A document that cannot be read or parsed becomes an empty map. Having no "class", it then counts
// as a node tree without parts.
Json Parse(const Document& document) {
  Json json = Json::NewMap();
  std::optional<std::string> text = ReadDocument(document);
  if (!text) return json;
  if (document.file.ends_with(".txt")) {
    json.Edit("class") = "TextAsset";
    json.Edit("text") = std::move(*text);
    return json;
  }
  // Stands when the text is valid JSON of another kind, such as [1]: Json::Parse writes an error
  // only when it fails.
  std::string error = "expected an object";
  std::optional<Json> parsed = Json::Parse(*text, &error);
  if (parsed && parsed->IsMap()) return std::move(*parsed);
  Trail(document.file).Fail(error);
  // Text from Define is not a file on disk, so a mistake in it is logged but does not count as
  // damage.
  if (!damage && !document.definedText) damage = fmt::format("{}: {}", document.file, error);
  return json;
}

/// The descendant that an override names, if there is one: a child, or else the first deeper down.
Json* FindNode(Json& node, const std::string& name) {
  // Looked up before Edit is used, because Edit would add the missing child and make every name
  // seem to exist.
  if (node["children"][name].IsMap()) return &node.Edit("children").Edit(name);
  for (const auto& child : node["children"].Members()) {
    // Edit serves only to get a writable reference here. The member exists already, so nothing is
    // added and the loop over the members stays valid.
    if (Json* found = FindNode(node.Edit("children").Edit(child.key), name)) return found;
  }
  return nullptr;
}

/// Writes `changes` over `base`. Objects merge member by member, and anything else is replaced. An object with an
/// "extends" starts afresh from that document, and one with another "class" from nothing.
void Overlay(Json& base, const Json& changes, Trail& trail) {
  if (changes.IsList()) {
    base = Json::NewList();
    // Lists are replaced whole: [3] over [1, 2] gives [3]. Each item is laid over a null value, so
    // an "extends" inside an item is resolved too.
    for (const Json& item : changes.Items()) {
      Json expanded;
      Overlay(expanded, item, trail);
      base.Append(std::move(expanded));
    }
    return;
  }
  if (!changes.IsMap()) {
    base = changes;
    return;
  }

  // Changes that name no class keep the base's class and members. Another class starts empty,
  // since the old members may not be fields of the new one.
  if (!base.IsMap() || (changes.Has("class") && changes["class"].Text() != base["class"].Text())) base = Json::NewMap();
  if (changes.Has("extends")) {
    Document* parent = Library::Find(changes["extends"].Text());
    if (!parent) {
      trail.Fail(Library::NoSuchDocument(changes["extends"].Text()));
    } else if (parent->isExpanding) {
      // Expanded marks a document while it is being worked out. If A extends B and B extends A,
      // expanding A reaches B, which finds A still marked and stops here instead of recursing
      // forever.
      trail.Fail(parent->path + " extends itself");
    } else {
      base = Library::Expanded(*parent);
      // These two describe the parent itself: a document extending an abstract one is not abstract
      // for that. The loop below puts them back if the changes have their own.
      base.Erase("name");
      base.Erase("abstract");
    }
  }
  for (const auto& [key, value] : changes.Members()) {
    if (key == "extends") continue;
    // A "children" that is not a map, such as null, takes this path and replaces all inherited
    // children.
    if (key != "children" || !value.IsMap()) {
      Trail::Step step(trail, key);
      Overlay(base.Edit(key), value, trail);
      continue;
    }
    for (const auto& [name, child] : value.Members()) {
      Trail::Step step(trail, name);
      // "@Lamp" changes a Lamp inherited at any depth and is a mistake if there is none, while
      // "Lamp" merges into the direct child of that name or adds it. A null child is stored as
      // null, which the template builder skips.
      Json* target = name.starts_with('@') ? FindNode(base, name.substr(1)) : &base.Edit("children").Edit(name);
      if (target) {
        Overlay(*target, child, trail);
      } else {
        trail.Fail("no such node to override");
      }
    }
  }
}

/// The interface's rectangle, or a picture or text, which are rectangles too.
bool IsRectangle(const Object& object) {
  // Goes up the base classes, so a class derived from Rect counts as well.
  for (const ClassInfo* info = Classes::Find(typeid(object)); info; info = info->base) {
    if (std::string_view(info->name) == "Rect") return true;
  }
  return false;
}

void CheckTree(const Node& node, Validator& validator) {
  const Object* rectangle = nullptr;
  for (const auto& component : node.Components()) {
    Trail::Step step(validator, component->ClassName());
    validator.CheckObject(*component);
    if (!IsRectangle(*component)) continue;
    // A node is laid out and drawn by its first rectangle alone: a second would never show.
    if (rectangle) {
      validator.Fail(fmt::format("a node has one rectangle, and it has a {} already", rectangle->ClassName()));
    } else {
      rectangle = component.get();
    }
  }
  for (const Node* child : node.ChildNodes()) {
    Trail::Step step(validator, child->Name());
    CheckTree(*child, validator);
  }
}

}  // namespace

Document* Library::Find(std::string_view path) {
  auto found = Documents().find(ToLower(path));
  return found == Documents().end() ? nullptr : &found->second;
}

std::string Library::NoSuchDocument(std::string_view path) {
  return fmt::format("no document \"{}\"{}", path, DidYouMean(path, Content::List()));
}

const Json& Library::Expanded(Document& document) {
  if (!document.expanded) {
    Trail trail(document.file);
    Json expanded;
    // Must be set before Overlay runs, as that is where a cycle is noticed.
    document.isExpanding = true;
    Overlay(expanded, Parse(document), trail);
    document.isExpanding = false;
    // Cached even after mistakes, so each is logged once and later calls return the same JSON.
    document.expanded = std::move(expanded);
  }
  return *document.expanded;
}

Asset* Library::AssetOf(Document& document) {
  if (document.asset || !IsAsset(document)) return document.asset.get();
  const Json& json = Expanded(document);
  Reader reader(document.file);
  std::unique_ptr<Object> object = CreateByName(json["class"].Text(), reader);
  if (!object) return nullptr;
  if (!IsA<Asset>(*object)) {
    reader.Fail(object->ClassName() + " is not an asset class");
    return nullptr;
  }
  // Stored before its fields are read, so that assets can refer to each other.
  document.asset.reset(static_cast<Asset*>(object.release()));
  Asset& asset = *document.asset;
  // Set before the fields are read and OnLoad runs, so both can rely on the path. When two assets
  // refer to each other, the one reached second runs its OnLoad while the first is still being
  // read.
  asset.path_ = document.path;
  reader.ReadObject(asset, json);
  Guarded(&asset, [&] { asset.OnLoad(); });
  return &asset;
}

void Content::Open(const std::string& folder) {
  contentFolder = folder;
  // With an error code, a folder that cannot be opened gives an empty walk, and the check for
  // "data/layers" below reports it.
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(contentFolder, ignored)) {
    // The added "" gives the folder a trailing slash, so that is cut off too: in "content",
    // "content/data/layers.json" becomes "data/layers.json", and its path "data/layers".
    std::string file = entry.path().string().substr((contentFolder / "").string().size());
    if (!file.ends_with(".json") && !file.ends_with(".txt")) continue;
    std::string path = file.substr(0, file.rfind('.'));
    // Files that differ only in case or extension share one entry, and the last one walked wins.
    Document& document = Documents()[ToLower(path)];
    document.path = path;
    document.file = file;
  }
  if (!Exists("data/layers")) throw std::runtime_error("the game's content is missing from " + folder);
}

std::string Content::DefaultFolder() {
  fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  fs::path installed = (programs / DREVALON_INSTALLED_CONTENT).lexically_normal();
  return fs::exists(installed) ? installed : programs / "content";
}

void Content::ThrowIfDamaged() {
  // The exchange clears the record, so one failure is thrown once.
  if (damage) throw std::runtime_error("the game's content is damaged: " + *std::exchange(damage, std::nullopt));
}

std::string Content::FilePath(std::string_view file) { return contentFolder / file; }

bool Content::Exists(std::string_view path) { return Library::Find(path) != nullptr; }

std::vector<std::string> Content::List(std::string_view folder) {
  // The slash keeps "ui" from matching "uikit/menu" while it still matches "ui/menu". An empty
  // folder lists every document.
  std::string prefix = folder.empty() || folder.ends_with('/') ? ToLower(folder) : ToLower(folder) + "/";
  std::vector<std::string> paths;
  for (const auto& [key, document] : Documents()) {
    if (key.starts_with(prefix)) paths.push_back(document.path);
  }
  return paths;
}

void Content::Define(std::string_view path, std::string_view json) {
  Document& document = Documents()[ToLower(path)];
  // The asset and the tree are both made from the expanded JSON, so new text after that point
  // would have no effect on them.
  if (document.expanded) throw std::logic_error(document.path + " is already in use");
  document.path = path;
  // The ending makes Parse treat the text as JSON even where it replaces a .txt file.
  document.file = document.path + ".json";
  document.definedText = json;
}

Ref<Asset> Content::LoadAsset(std::string_view path) {
  Document* document = Library::Find(path);
  return document ? Library::AssetOf(*document) : nullptr;
}

void Content::CheckAll() {
  for (auto& [key, document] : Documents()) {
    const Json& json = Library::Expanded(document);
    if (json["abstract"].Bool()) continue;  // it is checked in whatever extends it
    Validator validator(document.file);
    if (!Library::IsAsset(document)) {
      // Building the tree logs the mistakes in its fields; the walk then checks the values that
      // were read.
      CheckTree(Library::RootOf(document), validator);
    } else if (Asset* asset = Library::AssetOf(document)) {
      validator.CheckObject(*asset);
    }
  }
}

std::vector<std::string> Content::UnusedClasses() {
  std::set<const ClassInfo*> used;
  for (const ClassInfo* info : Classes::All()) {
    // Using a class also uses its bases, so a base is not listed when only a derived class was
    // created. Classes are marked by CreateByName, so the documents must have been built first for
    // the answer to mean much.
    for (const ClassInfo* base = info; base && info->used; base = base->base) used.insert(base);
  }
  std::vector<std::string> names;
  for (const ClassInfo* info : Classes::All()) {
    if (info->create && !used.contains(info)) names.push_back(info->name);
  }
  return names;
}
