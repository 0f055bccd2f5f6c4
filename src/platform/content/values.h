// Field types with a form of their own in content.
#pragma once

#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/content/json.h"
#include "platform/content/template.h"

class Reader;

/// A reference that content may leave out: `Optional<Sprite>`, `Optional<Template>`, `Optional<TemplateOf<Coin>>`.
template <class T>
struct Optional : Ref<T> {
  using Required = Ref<T>;
  using Ref<T>::Ref;
  Optional() = default;
  Optional(const Ref<T>& ref) : Ref<T>(ref) {}
};
template <class T>
Ref(Optional<T>) -> Ref<T>;

template <>
struct Optional<Template> : Template {
  using Required = Template;
  Optional(Template source = {}) : Template(source) {}
};

template <class T>
struct Optional<TemplateOf<T>> : TemplateOf<T> {
  using Required = TemplateOf<T>;
  Optional(TemplateOf<T> source = {}) : TemplateOf<T>(source) {}
};

/// A small map that keeps the order of insertion. In content, an object whose keys are texts, numbers or enum names.
template <class K, class V>
struct OrderedMap : std::vector<std::pair<K, V>> {
  using std::vector<std::pair<K, V>>::vector;

  /// Null when absent.
  const V* Find(const K& key) const {
    for (const auto& entry : *this)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V& At(const K& key) const {
    const V* value = Find(key);
    return value ? *value : throw std::out_of_range("no such key in a map");
  }
  V& operator[](const K& key) {
    V* value = Find(key);
    return value ? *value : this->emplace_back(key, V()).second;
  }
};

/// A smooth line through keys, level beyond the first and last. In content, a constant or
/// `[[time, value], [time, value, slope], ...]`; a key with no slope gets one that does not overshoot.
struct Curve {
  struct Key {
    float time, value, slope;
  };
  std::vector<Key> keys;

  /// 0 when there are no keys.
  float Evaluate(float time) const;
  void Read(const Json& json, Reader& reader);
};

/// Colours over 0 to 1. In content, one colour or `[[0, "#fff"], [1, "#ff000000"]]`.
struct Gradient {
  std::vector<std::pair<float, Color>> keys;

  /// White when there are no keys.
  Color Evaluate(float time) const;
  void Read(const Json& json, Reader& reader);
};

/// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// An operation bound in a template, with its argument if it has one.
struct BoundCall {
  Ref<Object> target;
  void (*operation)(Object& target, const Json& argument) = nullptr;
  Json argument;

  /// `value` stands in for an argument that the template did not give.
  void operator()(const Json& value = {}) const;
};

/// A signal to which templates can bind operations. They are called first, and `Clear` keeps them.
/// In content, one call or a list: "Close" (on the nearest node upwards that has it), "@Box.Close", "@Tabs.Show(2)".
template <class... Args>
struct Event : Signal<Args...> {
  std::vector<BoundCall> bound;

  void operator()(Args... args) const {
    for (const BoundCall& call : bound) {
      if constexpr (std::is_constructible_v<Json, Args...>) {
        call(Json(args...));
      } else {
        call();
      }
    }
    Signal<Args...>::operator()(args...);
  }
};
