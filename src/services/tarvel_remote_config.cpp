#include "services/tarvel_remote_config.h"

#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "platform/online/remote_config.h"

namespace {

void FetchComplete(FetchStatus status) {
  bool failed = status == FetchStatus::Failure;
  Log::Info("{}", failed ? "Fetch encountered an error." : "Fetch completed successfully!");
  if (failed) return Log::Info("Fetch failed for unknown reason");
  if (status == FetchStatus::Pending) return Log::Info("Latest Fetch call still pending.");
  RemoteConfig::Activate();
  TarvelRemoteConfig::ReloadRemoteKeys();
  After(NextFrame(), {WholeRun(), [] { GameUtils::RaiseMessage(ReloadConfig()); }});
  if (GameController::instance) Root().InitRemoteConfigValues();
  Log::Info("Remote data loaded and ready (last fetch time {0}).", RemoteConfig::LastFetchTime().ToString());
}

}  // namespace

namespace TarvelRemoteConfig {

void RemoteConfigInit() {
  if (std::exchange(isInit, true)) return;
  InitSuccess = true;
  Log::Info("RemoteConfig configured and ready!");
}

void ReloadRemoteKeys() {
  remoteKeys.clear();
  for (std::string& key : RemoteConfig::Keys()) remoteKeys.insert(std::move(key));
}

void FetchData() {
  Log::Info("Fetching data...");
  RemoteConfig::Fetch(TimeSpan::FromHours(6), {WholeRun(), &FetchComplete});
}

void FetchDataNow() {
  Log::Info("Fetching data Now...");
  RemoteConfig::Fetch(TimeSpan(), {WholeRun(), &FetchComplete});
}

std::string GetStringConfig(std::string_view key, const std::string& defaultValue) {
  if (!remoteKeys.contains(key)) return defaultValue;
  return RemoteConfig::TextOf(key).value_or(defaultValue);
}

bool GetBoolConfig(std::string_view key, bool defaultValue) {
  std::string text = ToLower(Trim(GetStringConfig(key, "")));
  return text == "true" || text == "1" || (defaultValue && text != "false" && text != "0");
}

int GetIntConfig(std::string_view key, int defaultValue) {
  return ParseInt(GetStringConfig(key, "")).value_or(defaultValue);
}

float GetFloatConfig(std::string_view key, float defaultValue) {
  std::optional<double> number = ParseNumber(GetStringConfig(key, ""));
  return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : defaultValue;
}

}  // namespace TarvelRemoteConfig
