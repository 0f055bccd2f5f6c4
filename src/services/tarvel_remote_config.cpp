/*
 * Fetches the remote values, puts them in use and serves them as typed reads with defaults. Both
 * fetches end in FetchComplete, which activates the values, rebuilds `remoteKeys`, has the root
 * read its settings again and lastly announces the change. The typed reads all go through
 * GetStringConfig, so the test against `remoteKeys` covers them all.
 */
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
  // A pending fetch leaves the values and keys as they were.
  if (status == FetchStatus::Pending) return Log::Info("Latest Fetch call still pending.");
  // The order matters: the keys are listed from the activated values, and the root's reads below
  // give defaults for keys not yet listed.
  RemoteConfig::Activate();
  TarvelRemoteConfig::ReloadRemoteKeys();
  // Waiting a frame lets the root take its new values first, so listeners find them in place.
  After(NextFrame(), {WholeRun(), [] { GameUtils::RaiseMessage(ReloadConfig()); }});
  // A fetch may finish before the root exists, and then there is nothing to refresh.
  if (GameController::instance) Root().InitRemoteConfigValues();
  Log::Info("Remote data loaded and ready (last fetch time {0}).", RemoteConfig::LastFetchTime().ToString());
}

}  // namespace

namespace TarvelRemoteConfig {

void RemoteConfigInit() {
  // The exchange tests and sets the flag in one step, so a repeated call changes nothing.
  if (std::exchange(isInit, true)) return;
  InitSuccess = true;
  Log::Info("RemoteConfig configured and ready!");
}

void ReloadRemoteKeys() {
  // Without the clear, a key that is no longer among the fetched ones would still count as
  // present.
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
  // Unclear text gives the default: with true as default only "false" and "0" switch it off, with
  // false only "true" and "1" switch it on. So "yes" changes neither, and " TRUE " counts as
  // "true".
  return text == "true" || text == "1" || (defaultValue && text != "false" && text != "0");
}

int GetIntConfig(std::string_view key, int defaultValue) {
  return ParseInt(GetStringConfig(key, "")).value_or(defaultValue);
}

float GetFloatConfig(std::string_view key, float defaultValue) {
  std::optional<double> number = ParseNumber(GetStringConfig(key, ""));
  // The range is tested before the cast because a double beyond float's range, such as 1e39,
  // cannot be converted with a defined result. NaN fails the test and gives the default.
  return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : defaultValue;
}

}  // namespace TarvelRemoteConfig

// The root keeps most values in flags and records of its own, which it reads here.
void GameController::InitRemoteConfigValues() {
  using namespace StringHelper;
  using namespace TarvelRemoteConfig;
  // Read as a number, so only 1 switches it on; 2 leaves it off.
  isOnOfferWall = GetIntConfig(REMOTE_CONFIG_OFFERWALL, 0) == 1;
  isOnNotify = GetBoolConfig(REMOTE_CONFIG_ON_NOTIFY, false);
  isOnSaleCrystal = GetBoolConfig(REMOTE_CONFIG_ON_SALE_CRYSTAL, false);
  isOnBonusCoinBox = GetBoolConfig(REMOTE_CONFIG_ON_BONUS_COIN_BOX_END_GAME, true);
  isOnNotifyEventNoelBox = GetBoolConfig(REMOTE_CONFIG_ON_NOTIFY_EVENT_NOEL, false);
  isOnInterEndGame = GetBoolConfig(REMOTE_CONFIG_ON_INTER_END_GAME, false);
  timeRewardLucky = GetIntConfig(REMOTE_CONFIG_LUCKY_WHEEL_REWARD_TIME, 12);

  configHP->Apply(GetStringConfig(REMOTE_CONFIG_HP_LEVEL, ""));
  configEndGameShowLevel->Apply(GetStringConfig(REMOTE_CONFIG_ENDGAME_SHOW_LEVEL, ""));
  configEndGameShowRate->Apply(GetStringConfig(REMOTE_CONFIG_ENDGAME_SHOW_RATE, ""));
  configDifficultyCalibration->Apply(GetStringConfig(REMOTE_CONFIG_DIFFICULTY_CALIBRATION, ""));
  configDifficultyCalibrationSegmentUser->Apply(GetStringConfig(REMOTE_CONFIG_DIFFICULTY_CALIBRATION_SEGMENTUSER, ""));
  // From here on the defaults are JSON themselves, so a missing key goes through Apply just as a
  // fetched text does.
  configAdsRewardPack->Apply(
      GetStringConfig(REMOTE_CONFIG_ADS_REWARD_PACK, R"({"packgold":[180,5],"packgem":[180,5],"packship":[180,5]})"));
  configPlayWithItem->Apply(GetStringConfig(REMOTE_CONFIG_PLAY_WITH_ITEM, R"({"config_time":[0,1000]})"));
  configBonusCoinEndGame->Apply(GetStringConfig(REMOTE_CONFIG_BONUS_COIN_END_GAME, R"({"config_time":[0,1000]})"));
  configInterEndGame->Apply(GetStringConfig(REMOTE_CONFIG_INTER_END_GAME, R"({"config_time":[300,1000]})"));
}
