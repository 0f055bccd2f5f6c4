// How each type of field is read from content, copied into an instance and checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/content/reader.h"

/// For types that hold no references.
template <class T>
struct PlainCodec {
  // A plain value has nothing to redirect in a copy, so the copier is not needed.
  static void Copy(T& to, const T& from, Copier&) { to = from; }
  static void Check(const T&, Validator&) {}
};

// Declares only Read, which codecs.cpp defines; the rest comes from PlainCodec.
#define PLAIN_CODEC(T)                                            \
  template <>                                                     \
  struct Codec<T> : PlainCodec<T> {                               \
    static void Read(T& value, const Json& json, Reader& reader); \
  }
PLAIN_CODEC(bool);
PLAIN_CODEC(int);
PLAIN_CODEC(int64_t);
PLAIN_CODEC(float);
PLAIN_CODEC(double);
PLAIN_CODEC(std::string);
PLAIN_CODEC(Vec2);
PLAIN_CODEC(Vec3);
PLAIN_CODEC(Color);
PLAIN_CODEC(Bounds);
PLAIN_CODEC(Json);
#undef PLAIN_CODEC

/// A struct listed with FIELDS, or one with a `Read(const Json&, Reader&)` of its own, or both.
/// It may have a `Validate(Validator&) const`.
template <class T>
struct Codec {
  // A type without a codec of its own ends up here, so this turns down pointers and undeclared
  // enums when compiling.
  static_assert(std::is_class_v<T>, "this type cannot be a field; an enum must be declared with ENUM");

  static void Read(T& value, const Json& json, Reader& reader) {
    // A Read of the struct's own takes precedence, even when its fields are listed too.
    if constexpr (requires { value.Read(json, reader); }) {
      value.Read(json, reader);
    } else {
      reader.ReadFields(value, json);
    }
  }
  static void Copy(T& to, const T& from, Copier& copier) {
    // Looked up once for each T and kept, null included, so T must be registered before its first
    // copy.
    static const ClassInfo* info = Classes::Find(typeid(T));
    // The assignment carries over the members that are not listed; the listed ones then go through
    // their own codecs.
    to = from;
    if (info) copier.CopyFields(*info, &to, &from);
  }
  static void Check(const T& value, Validator& validator) {
    if (const ClassInfo* info = Classes::Find(typeid(T))) validator.CheckFields(*info, &value);
    if constexpr (requires { value.Validate(validator); }) value.Validate(validator);
  }
};

template <NamedEnum E>
struct Codec<E> : PlainCodec<E> {
  static void Read(E& value, const Json& json, Reader& reader) {
    // Starts from the present value, so the field keeps it if ReadEnum leaves the number alone.
    int number = static_cast<int>(value);
    reader.ReadEnum(number, TableOf<E>(), json);
    value = static_cast<E>(number);
  }
};

// Handed to the reader as a plain function, so that it can test an object against T, which may be
// an interface outside Object.
template <class T>
bool IsA(Object& object) {
  return dynamic_cast<T*>(&object) != nullptr;
}

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const Json& json, Reader& reader) {
    value = dynamic_cast<T*>(reader.ReadReference(json, typeid(T), &IsA<T>));
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, Copier& copier) {
    // Assets are shared, so the copy refers to the same one. Other objects go through the copier.
    // A T that is not derived from Object, such as an interface, needs a dynamic cast each way.
    if constexpr (std::derived_from<T, Asset>) {
      to = from;
    } else if constexpr (std::derived_from<T, Object>) {
      to = static_cast<T*>(copier.CopyOf(from.Pointer()));
    } else {
      to = dynamic_cast<T*>(copier.CopyOf(dynamic_cast<Object*>(from.Pointer())));
    }
  }
  static void Check(const Ref<T>& value, Validator& validator) { validator.Require(bool(value), "is required"); }
};

template <>
struct Codec<Template> : PlainCodec<Template> {
  static void Read(Template& value, const Json& json, Reader& reader) { value = reader.ReadTemplate(json); }
  static void Check(const Template& value, Validator& validator) { validator.Require(bool(value), "is required"); }
};

template <class T>
struct Codec<TemplateOf<T>> : Codec<Template> {
  static void Check(const Template& value, Validator& validator) {
    Codec<Template>::Check(value, validator);
    // A missing template has already failed above, so it is neither followed nor reported again.
    if (value && !value->Get<T>()) validator.Fail(value.Path() + " has no " + TypeName(typeid(T)));
  }
};

// Reads and copies like the required kind, but an empty value passes the check.
template <class T>
struct Codec<Optional<T>> : Codec<typename Optional<T>::Required> {
  static void Check(const Optional<T>& value, Validator& validator) {
    if (value) Codec<typename Optional<T>::Required>::Check(value, validator);
  }
};

template <class T>
struct Codec<Owned<T>> {
  static void Read(Owned<T>& value, const Json& json, Reader& reader) {
    value = std::dynamic_pointer_cast<T>(reader.ReadRecord(json, typeid(T), &IsA<T>));
  }
  static void Copy(Owned<T>& to, const Owned<T>& from, Copier& copier) {
    // The record goes through the copier, since assigning the field would leave both sides sharing
    // one.
    to = from ? std::dynamic_pointer_cast<T>(copier.CopyRecord(dynamic_cast<const Record&>(*from))) : nullptr;
  }
  static void Check(const Owned<T>& value, Validator& validator) {
    // An empty field passes: a record, unlike a plain Ref, may be left out.
    if (value) validator.CheckObject(dynamic_cast<const Record&>(*value));
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
    if (json.IsNull()) return value.reset();
    // Reads into a fresh T, so nothing of an earlier value shows through where the JSON is silent.
    reader.Read(value.emplace(T()), json);
  }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, Copier& copier) {
    to = from;
    // After the assignment both sides are filled or both empty, so `*to` exists here.
    if (from) Codec<T>::Copy(*to, *from, copier);
  }
  static void Check(const std::optional<T>& value, Validator& validator) {
    if (value) Codec<T>::Check(*value, validator);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
    // Null counts as an empty list, and clears what the field held.
    if (!json.IsList() && !json.IsNull()) return reader.Expected("a list", json);
    list.clear();
    for (const Json& written : json.Items()) {
      // The size so far is the index of the item being read: 2 for the third.
      Trail::Step step(reader, list.size());
      T item{};
      reader.Read(item, written);
      list.push_back(std::move(item));
    }
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, Copier& copier) {
    to = from;
    // For numbers and enums the assignment has done it all. A vector of bool also has no real
    // references to hand to Copy.
    if constexpr (std::is_class_v<T>) {
      for (size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], copier);
    }
  }
  static void Check(const std::vector<T>& list, Validator& validator) {
    for (size_t i = 0; i < list.size(); ++i) {
      Trail::Step step(validator, i);
      Codec<T>::Check(list[i], validator);
    }
  }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static void Read(OrderedMap<K, V>& map, const Json& json, Reader& reader) {
    if (!json.IsMap() && !json.IsNull()) return reader.Expected("an object", json);
    map.clear();
    for (const auto& [name, written] : json.Members()) {
      // A null member makes no entry, not even a default one.
      if (written.IsNull()) continue;
      Trail::Step step(reader, name);
      K key{};
      // JSON names are text, so a number key is parsed back: "12" is read as 12. A name that does
      // not parse is passed on as text, for the key's codec to judge.
      reader.Read(key, std::is_arithmetic_v<K> ? Json::Parse(name).value_or(name) : Json(name));
      reader.Read(map[key], written);
    }
  }
  static void Copy(OrderedMap<K, V>& to, const OrderedMap<K, V>& from, Copier& copier) {
    to = from;
    // The assignment leaves both maps with the same entries in the same order, so they can be
    // matched by position.
    for (size_t i = 0; i < from.size(); ++i) Codec<V>::Copy(to.at(i).second, from.at(i).second, copier);
  }
  static void Check(const OrderedMap<K, V>& map, Validator& validator) {
    for (size_t i = 0; i < map.size(); ++i) {
      Trail::Step step(validator, i);
      Codec<V>::Check(map.at(i).second, validator);
    }
  }
};

template <class... Args>
struct Codec<Event<Args...>> : PlainCodec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Json& json, Reader& reader) { reader.ReadCalls(event.bound, json); }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, Copier& copier) {
    // Takes over only the bound calls; each target is then replaced by what the copier gives for
    // it.
    to.bound = from.bound;
    for (BoundCall& call : to.bound) call.target = copier.CopyOf(call.target.Pointer());
  }
};
