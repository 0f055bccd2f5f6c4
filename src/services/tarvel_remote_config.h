#pragma once

#include "platform/engine.h"

/// Raised a frame after fetched values have taken effect.
struct ReloadConfig {};

/// Typed reads of the remote configuration. Until this run's fetch is in, and for a value of the wrong form,
/// a read gives the default that it names.
namespace TarvelRemoteConfig {

/// A fetch of the last six hours is used again.
void FetchData();
void FetchDataNow();

std::string GetStringConfig(std::string_view key, const std::string& defaultValue);
bool GetBoolConfig(std::string_view key, bool defaultValue);
int GetIntConfig(std::string_view key, int defaultValue);
float GetFloatConfig(std::string_view key, float defaultValue);

template <class T>
bool GetJsonConfig(std::string_view key, T& result) {
  std::optional<Json> json = Json::Parse(GetStringConfig(key, ""));
  return json && ReadJson(result, *json);
}

}  // namespace TarvelRemoteConfig
