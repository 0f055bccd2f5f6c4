#pragma once

#include <set>

#include "platform/engine.h"

/// Raised a frame after fetched values have taken effect.
struct ReloadConfig {};

/// Typed reads of the remote configuration. Until this run's fetch is in, and for a value of the wrong form,
/// a read gives the default that it names.
namespace TarvelRemoteConfig {

inline bool isInit = false, InitSuccess = false;
/// The keys of what this run has fetched and put in use; a read of any other gives its default.
inline std::set<std::string, std::less<>> remoteKeys;

/// Once a run.
void RemoteConfigInit();
void ReloadRemoteKeys();
/// A fetch of the last six hours is used again.
void FetchData();
void FetchDataNow();

std::string GetStringConfig(std::string_view key, const std::string& defaultValue);
bool GetBoolConfig(std::string_view key, bool defaultValue);
int GetIntConfig(std::string_view key, int defaultValue);
float GetFloatConfig(std::string_view key, float defaultValue);

template <class T>
bool GetJsonConfig(std::string_view key, T& result) {
  std::string text = GetStringConfig(key, "");
  if (text.empty()) return false;
  std::string error;
  std::optional<Json> json = Json::Parse(text, &error);
  if (json && ReadJson(result, *json)) return true;
  Log::Warning("GetJsonConfig {0} , key {1}, exception: {2}", TypeName(typeid(T)), key,
               error.empty() ? "the fields do not match" : error);
  result = T();
  return false;
}

}  // namespace TarvelRemoteConfig
