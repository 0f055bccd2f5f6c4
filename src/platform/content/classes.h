// What the engine knows of a class at run time. The macros in fields.h fill it in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/object.h"

class Copier;
class Json;
class Reader;

struct FieldType {
  void (*read)(void* field, const Json& json, Reader& reader);
  void (*copy)(void* to, const void* from, Copier& copier);
  void (*check)(const void* field, Validator& validator);
};

struct FieldInfo {
  const char* name;
  size_t offset;
  const FieldType* type;
};

/// A method that content can call by name.
struct OperationInfo {
  const char* name;
  void (*call)(Object& target, const Json& argument);
  void (*checkArgument)(const Json& argument, Reader& reader);
};

struct ClassInfo {
  const char* name;
  const std::type_info* type;
  const std::type_info* baseType = nullptr;
  void* (*toBase)(void* self) = nullptr;
  Object* (*create)() = nullptr;  // null for abstract classes and plain structs
  Object* (*clone)(const Object& original) = nullptr;
  uint8_t hooks = 0;  // of a component: the hooks that it overrides
  std::vector<FieldInfo> fields = {};
  std::vector<OperationInfo> operations = {};

  const ClassInfo* base = nullptr;
  mutable bool used = false;  // by the content loaded so far

  /// Null when neither the class nor its bases have it.
  const OperationInfo* FindOperation(std::string_view operation) const;

  /// Calls `visit(field, offset)` for every field of `object`, inherited ones too.
  template <class Visit>
  void ForEachField(const void* object, Visit&& visit) const {
    void* self = const_cast<void*>(object);
    for (const ClassInfo* info = this; info; self = info->base ? info->toBase(self) : nullptr, info = info->base) {
      size_t start = static_cast<char*>(self) - static_cast<const char*>(object);
      for (const FieldInfo& field : info->fields) visit(field, start + field.offset);
    }
  }
};

namespace Classes {

bool Register(ClassInfo info, std::initializer_list<FieldInfo> fields);
bool RegisterOperations(const std::type_info& type, std::initializer_list<OperationInfo> operations);

/// Null when not registered.
const ClassInfo* Find(std::string_view name);
const ClassInfo* Find(const std::type_info& type);
/// Throws when not registered.
const ClassInfo& Of(const std::type_info& type);
std::vector<const ClassInfo*> All();

}  // namespace Classes
