#pragma once

#include "platform/engine.h"

/// A map that content can hold, in either of two forms: an object, or the lists `m_keys` and `m_values` side by
/// side. Lists of different lengths leave the map as it was.
template <class K, class V>
struct SerializableDictionary : OrderedMap<K, V> {
  std::vector<K> m_keys;
  std::vector<V> m_values;

  SerializableDictionary() = default;
  /// Pair by pair; a later equal key replaces an earlier one.
  explicit SerializableDictionary(const OrderedMap<K, V>& other) {
    for (const auto& [key, value] : other) (*this)[key] = value;
  }

  /// Before the map is written as lists.
  void OnBeforeSerialize() {
    m_keys.clear();
    m_values.clear();
    for (const auto& [key, value] : *this) {
      m_keys.push_back(key);
      m_values.push_back(value);
    }
  }
  /// After the lists are read.
  void OnAfterDeserialize() {
    if (m_keys.size() != m_values.size()) return;
    this->clear();
    for (size_t i = 0; i < m_keys.size(); ++i) (*this)[m_keys[i]] = m_values[i];
  }

  void Read(const Json& json, Reader& reader) {
    if (!json.IsMap() || !json.Has("m_keys") || !json.Has("m_values"))
      return reader.Read<OrderedMap<K, V>>(*this, json);
    reader.Read(m_keys, json["m_keys"]);
    reader.Read(m_values, json["m_values"]);
    OnAfterDeserialize();
  }
  void Validate(Validator& validator) const { Codec<OrderedMap<K, V>>::Check(*this, validator); }
};

using IntIntDictionary = SerializableDictionary<int, int>;
using IntFloatDictionary = SerializableDictionary<int, float>;
using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;
