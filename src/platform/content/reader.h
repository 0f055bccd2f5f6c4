// The three walks over an object's listed fields: reading them, copying them and checking them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/classes.h"
#include "platform/content/enums.h"
#include "platform/content/values.h"

/// How a type is read, copied and checked. See codecs.h.
template <class T>
struct Codec;

/// Knows where in a document a walk is, so that it can say where a mistake is.
class Trail {
 public:
  /// Without a file, mistakes are only counted: the input comes from outside.
  explicit Trail(std::string file = "") : file_(std::move(file)) {}

  void Fail(std::string_view message);
  bool Failed() const { return failed_; }

  /// Adds a step to the place while it lives.
  class Step {
   public:
    Step(Trail& trail, std::string_view name);
    Step(Trail& trail, size_t index) : Step(trail, std::to_string(index)) {}
    ~Step() { trail_.place_.resize(length_); }

   private:
    Trail& trail_;
    size_t length_;
  };

 private:
  std::string file_;
  std::string place_;
  bool failed_ = false;
};

class Reader : public Trail {
 public:
  using Trail::Trail;

  /// A mistake leaves the value as it was.
  template <class T>
  void Read(T& value, const Json& json) {
    Codec<T>::Read(value, json, *this);
  }
  /// Reads a struct's listed fields, for one whose own `Read` adds a short form.
  template <class T>
  void ReadFields(T& value, const Json& json) {
    ReadFields(Classes::Of(typeid(T)), &value, json);
  }

  void ReadFields(const ClassInfo& info, void* object, const Json& json);
  void ReadObject(Object& object, const Json& json);
  void Expected(std::string_view what, const Json& found);
  void ReadEnum(int& value, const EnumTable& table, const Json& json);
  void ReadCalls(std::vector<BoundCall>& calls, const Json& json);
  Template ReadTemplate(const Json& json);

  using Fits = bool (*)(Object& candidate);
  Object* ReadReference(const Json& json, const std::type_info& type, Fits fits);
  std::shared_ptr<Record> ReadRecord(const Json& json, const std::type_info& type, Fits fits);

  /// The node whose components are being read: "@" references start from it.
  Node* node = nullptr;
  /// For input from outside, which may hold more than the game knows.
  bool skipUnknownFields = false;

 private:
  Node* FindNode(std::string_view path);
  void ReadCall(std::vector<BoundCall>& calls, const Json& json);
};

class Copier {
 public:
  void CopyFields(const ClassInfo& info, void* to, const void* from);
  std::shared_ptr<Record> CopyRecord(const Record& original);
  /// The copy of a node or component of the tree being copied; anything else is itself.
  Object* CopyOf(Object* original) const;

  std::unordered_map<const Object*, Object*> copies;
};

/// Handed to `Validate` hooks.
class Validator : public Trail {
 public:
  using Trail::Trail;

  /// Reports `message` unless `holds`. Returns `holds`.
  bool Require(bool holds, std::string_view message);

  void CheckFields(const ClassInfo& info, const void* object);
  /// Its fields, then its `Validate` hook.
  void CheckObject(const Object& object);
};

/// Reads JSON from outside the game into a struct. Unknown members are skipped.
/// A member of the wrong kind gives false and leaves `value` as it was.
template <class T>
bool ReadJson(T& value, const Json& json) {
  Reader reader;
  reader.skipUnknownFields = true;
  T read = value;
  reader.Read(read, json);
  if (!reader.Failed()) value = std::move(read);
  return !reader.Failed();
}
