/*
 * Keeps the table of registered classes, found by C++ type or by name. Registering only stores its
 * input and clears the linked flag. The next look-up then joins classes to their bases and hands
 * the waiting operations to their owners.
 */
#include "platform/content/classes.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "platform/content/asset.h"

namespace {

struct Registry {
  std::unordered_map<std::type_index, ClassInfo> byType;
  // Points into byType, whose elements keep their addresses as it grows.
  std::map<std::string_view, ClassInfo*> byName;
  std::vector<std::pair<std::type_index, OperationInfo>> looseOperations;
  bool linked = false;
};

// Made at the first call and never deleted, so a static initialiser in any file can register.
Registry& Unlinked() {
  static auto* registry = new Registry;
  return *registry;
}

/// Files register in no set order, so classes meet their bases and operations at the first look-up.
Registry& Linked() {
  Registry& registry = Unlinked();
  // The flag is set before the work because Classes::Of below comes back here through Find and
  // would otherwise recurse without end.
  if (std::exchange(registry.linked, true)) return registry;
  for (auto& [type, info] : registry.byType) {
    if (info.baseType) info.base = &Classes::Of(*info.baseType);
  }
  // The list is emptied as it is taken, so linking again after a later registration adds no
  // operation twice.
  for (auto& [type, operation] : std::exchange(registry.looseOperations, {})) {
    registry.byType.at(type).operations.push_back(operation);
  }
  return registry;
}

}  // namespace

const OperationInfo* ClassInfo::FindOperation(std::string_view operation) const {
  // A class's own operation hides one of the same name in its base.
  for (const OperationInfo& own : operations) {
    if (own.name == operation) return &own;
  }
  return base ? base->FindOperation(operation) : nullptr;
}

bool Classes::Register(ClassInfo info, std::initializer_list<FieldInfo> fields) {
  Registry& registry = Unlinked();
  info.fields = fields;
  // For a type already stored, emplace keeps the earlier entry, and the name check below then
  // throws.
  ClassInfo& stored = registry.byType.emplace(*info.type, std::move(info)).first->second;
  if (!registry.byName.emplace(stored.name, &stored).second) {
    throw std::logic_error(std::string("two classes are registered as ") + stored.name);
  }
  registry.linked = false;
  return true;
}

bool Classes::RegisterOperations(const std::type_info& type, std::initializer_list<OperationInfo> operations) {
  for (const OperationInfo& operation : operations) Unlinked().looseOperations.emplace_back(type, operation);
  Unlinked().linked = false;
  return true;
}

const ClassInfo* Classes::Find(std::string_view name) {
  auto& classes = Linked().byName;
  auto found = classes.find(name);
  return found == classes.end() ? nullptr : found->second;
}

const ClassInfo* Classes::Find(const std::type_info& type) {
  auto& classes = Linked().byType;
  auto found = classes.find(type);
  return found == classes.end() ? nullptr : &found->second;
}

const ClassInfo& Classes::Of(const std::type_info& type) {
  const ClassInfo* info = Find(type);
  if (!info) throw std::logic_error(TypeName(type) + " is not registered: it needs COMPONENT, ASSET, RECORD or FIELDS");
  return *info;
}

std::vector<const ClassInfo*> Classes::All() {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, info] : Linked().byName) all.push_back(info);
  return all;
}

std::shared_ptr<Record> CloneRecord(const Record& original) {
  // typeid sees the object's real class, so a derived record is copied whole.
  const ClassInfo& info = Classes::Of(typeid(original));
  if (!info.clone) throw std::logic_error(std::string(info.name) + " cannot be copied");
  return std::shared_ptr<Record>(static_cast<Record*>(info.clone(original)));
}
