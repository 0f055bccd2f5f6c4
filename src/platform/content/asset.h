#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/object.h"

/// A document with a "class". It is loaded once, and shared and mutable for the rest of the run.
class Asset : public Object {
 public:
  /// As in content: "art/ships/ship".
  const std::string& Path() const { return path_; }
  /// The last piece of the path.
  std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
  std::string Describe() const override { return path_; }
  /// Runs once the fields are read.
  virtual void OnLoad() {}

 private:
  friend struct Library;
  std::string path_;
};

/// A .txt file.
class TextAsset : public Asset {
 public:
  std::string text;
};

/// A plain object inside a component or asset whose class content chooses: `{"class": "AreaDamage", "radius": 2}`.
class Record : public Object {};

std::shared_ptr<Record> CloneRecord(const Record& original);

/// The field that holds a record, or none. Every copy of a template gets records of its own;
/// assigning one field to another shares the record.
template <class T>
class Owned {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Owned(std::shared_ptr<U> record) : record_(std::move(record)) {}

  explicit operator bool() const { return record_ != nullptr; }
  T* Pointer() const { return record_.get(); }
  T* operator->() const {
    if (!record_) ThrowNone(__PRETTY_FUNCTION__);
    return record_.get();
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Owned&) const = default;

  /// A new record with the same field values. The records that it holds are shared, not copied.
  Owned Clone() const { return std::dynamic_pointer_cast<T>(CloneRecord(dynamic_cast<const Record&>(**this))); }

 private:
  std::shared_ptr<T> record_;
};

/// The baked content folder. Paths have no extension and ignore case.
namespace Content {

/// Throws when the folder holds no content.
void Open(const std::string& folder);
/// Beside the running program, built or installed.
std::string DefaultFolder();
/// The place on disk of a baked file, such as a texture.
std::string FilePath(std::string_view file);

bool Exists(std::string_view path);
/// Every document under a folder, sorted.
std::vector<std::string> List(std::string_view folder = "");
/// Adds a document, or replaces one that has not been used yet. For tests and tools.
void Define(std::string_view path, std::string_view json);

Ref<Asset> LoadAsset(std::string_view path);

/// None when there is no such asset.
template <class T>
Ref<T> Load(std::string_view path) {
  return LoadAsset(path).As<T>();
}

/// What the game loads by a path in its code lies under "resources/".
template <class T>
Ref<T> LoadResource(std::string_view path) {
  return Load<T>("resources/" + std::string(path));
}

/// Throws, once, when a document on disk has been found unreadable or damaged since the last call: the game cannot be
/// played without it.
void ThrowIfDamaged();

/// Loads and validates every document, logging an error for each mistake.
void CheckAll();
/// The registered classes of which no loaded document holds an object, bases of used classes aside.
std::vector<std::string> UnusedClasses();

}  // namespace Content
