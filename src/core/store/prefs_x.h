#pragma once

#include "core/store/stored.h"

/// Forms that the store cannot hold directly. An array is Base64 of a type byte and little-endian items; one that is
/// damaged or of another type reads as empty, and the log says which.
namespace PrefsX {

inline bool GetBool(std::string_view key, bool fallback = false) { return StoredFlag{key, fallback}.Get(); }
/// This and every array setter return false when the store refuses the write.
inline bool SetBool(std::string_view key, bool value) { return StoredFlag{key}.Set(value); }
/// In two halves, under key + "_lowBits" and key + "_highBits".
int64_t GetLong(const std::string& key, int64_t fallback = 0);
void SetLong(const std::string& key, int64_t value);
inline DateTime GetDateTime(std::string_view key, DateTime fallback) {
  return StoredDate{key, StoredDate::Packed}.Find().value_or(fallback);
}
inline void SetDateTime(std::string_view key, DateTime value) { StoredDate{key, StoredDate::Packed}.Set(value); }

/// Of float, int, bool, std::string, Vec2, Vec3, Quat or Color; the first four through their named forms below.
template <class T>
std::vector<T> GetArray(std::string_view key);
/// A missing key gives `size` copies of `fallback`.
template <class T>
std::vector<T> GetArray(std::string_view key, T fallback, int size) {
  return Store::Has(key) ? GetArray<T>(key) : std::vector<T>(std::max(0, size), fallback);
}
template <class T>
bool SetArray(std::string_view key, const std::vector<T>& items);

inline std::vector<int> GetIntArray(std::string_view key) { return GetArray<int>(key); }
inline std::vector<int> GetIntArray(std::string_view key, int fallback, int size) {
  return GetArray(key, fallback, size);
}
inline bool SetIntArray(std::string_view key, const std::vector<int>& items) { return SetArray(key, items); }
inline std::vector<float> GetFloatArray(std::string_view key) { return GetArray<float>(key); }
inline std::vector<float> GetFloatArray(std::string_view key, float fallback, int size) {
  return GetArray(key, fallback, size);
}
inline bool SetFloatArray(std::string_view key, const std::vector<float>& items) { return SetArray(key, items); }
inline std::vector<bool> GetBoolArray(std::string_view key) { return GetArray<bool>(key); }
inline std::vector<bool> GetBoolArray(std::string_view key, bool fallback, int size) {
  return GetArray(key, fallback, size);
}
inline bool SetBoolArray(std::string_view key, const std::vector<bool>& items) { return SetArray(key, items); }
inline std::vector<std::string> GetStringArray(std::string_view key) { return GetArray<std::string>(key); }
inline std::vector<std::string> GetStringArray(std::string_view key, std::string fallback, int size) {
  return GetArray(key, std::move(fallback), size);
}
/// False, with nothing written, for an absent entry or one of more than 255 UTF-16 units.
bool SetStringArray(std::string_view key, const std::vector<std::optional<std::string>>& items);

/// One Vec2, Vec3, Quat or Color, as a float array.
template <class T>
T GetValue(std::string_view key, T fallback) {
  std::vector<float> parts = GetFloatArray(key);
  if (parts.size() * sizeof(float) >= sizeof(T)) std::memcpy(static_cast<void*>(&fallback), parts.data(), sizeof(T));
  return fallback;
}
template <class T>
bool SetValue(std::string_view key, T value) {
  std::vector<float> parts(sizeof(T) / sizeof(float));
  std::memcpy(parts.data(), &value, sizeof(T));
  return SetFloatArray(key, parts);
}

/// Logs the kind of array that the key holds.
void ShowArrayType(std::string_view key);

}  // namespace PrefsX
