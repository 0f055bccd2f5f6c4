#pragma once

#include "core/store/stored.h"

/// Forms that the store cannot hold directly. An array is Base64 of a type byte and little-endian items;
/// one that is damaged or of another type reads as empty.
namespace PrefsX {

inline bool GetBool(std::string_view key, bool fallback = false) { return StoredFlag{key, fallback}.Get(); }
inline void SetBool(std::string_view key, bool value) { StoredFlag{key}.Set(value); }
/// In two halves, under key + "_lowBits" and key + "_highBits".
int64_t GetLong(const std::string& key, int64_t fallback = 0);
void SetLong(const std::string& key, int64_t value);
inline DateTime GetDateTime(std::string_view key, DateTime fallback) {
  return StoredDate{key, StoredDate::Packed}.Find().value_or(fallback);
}
inline void SetDateTime(std::string_view key, DateTime value) { StoredDate{key, StoredDate::Packed}.Set(value); }

/// Of float, int, bool, std::string, Vec2, Vec3, Quat or Color.
template <class T>
std::vector<T> GetArray(std::string_view key);
/// A missing key gives `size` copies of `fallback`.
template <class T>
std::vector<T> GetArray(std::string_view key, T fallback, int size) {
  return Store::Has(key) ? GetArray<T>(key) : std::vector<T>(std::max(0, size), fallback);
}
/// False, with nothing written, for a string of more than 255 UTF-16 units.
template <class T>
bool SetArray(std::string_view key, const std::vector<T>& items);

/// One Vec2, Vec3, Quat or Color, as a float array.
template <class T>
T GetValue(std::string_view key, T fallback) {
  std::vector<float> parts = GetArray<float>(key);
  if (parts.size() * sizeof(float) >= sizeof(T)) std::memcpy(static_cast<void*>(&fallback), parts.data(), sizeof(T));
  return fallback;
}
template <class T>
void SetValue(std::string_view key, T value) {
  std::vector<float> parts(sizeof(T) / sizeof(float));
  std::memcpy(parts.data(), &value, sizeof(T));
  SetArray(key, parts);
}

}  // namespace PrefsX
