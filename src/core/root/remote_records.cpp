/*
 * Registers the remote tables with their fields, fills them from JSON text and answers questions
 * from them. `Apply` filters the text, reads it into a throwaway object and only then into the
 * live record. `ValueAt` and `Allows` check sizes before they index, since a remote array may have
 * any length.
 */
#include "core/root/remote_records.h"

ASSET(RemoteRecord, Asset);
ASSET(ConfigHPLevel, RemoteRecord, enemyHealthFactors, bulletSpeed, shootPercent);
ASSET(ConfigEndGameShowLevel, RemoteRecord, show_endgame);
ASSET(SegmentArrays, RemoteRecord, newUser, churnUser, freeUser, spendUser);
ASSET(ConfigEndGameShowRate, SegmentArrays);
ASSET(DifficultyCalibrationSegmentUser, SegmentArrays);
ASSET(DifficultyCalibration, RemoteRecord, level_difficulty);
ASSET(AdsRewardPack, RemoteRecord, packgold, packgem, packship);
ASSET(CappingRecord, RemoteRecord, config_time);
ASSET(ConfigPlayWithItem, CappingRecord);
ASSET(ConfigBonusCoinEndGame, CappingRecord);
ASSET(ConfigInterEndGame, CappingRecord);

void RemoteRecord::Apply(const std::string& text) {
  if (text.empty()) return;
  // Two copies, so that the loop can walk one while it erases from the other.
  Json json = Json::Parse(text).value_or(Json()), arrays = json;
  for (const auto& [key, value] : json.Members()) {
    if (value.IsList() && value.Items().empty()) arrays.Erase(key);
  }
  // A trial first, so that a mistake half-way leaves nothing half-changed.
  Reader reader;
  reader.skipUnknownFields = true;
  // `typeid(*this)` gives the object's own class, so the trial has the fields of the derived
  // record, not just those of this base.
  reader.ReadObject(*std::unique_ptr<Object>(Classes::Of(typeid(*this)).create()), arrays);
  if (reader.Failed()) return Log::Warning("the remote value for {} has the wrong shape", ClassName());
  reader.ReadObject(*this, arrays);
}

float ConfigHPLevel::ValueAt(const std::vector<float>& values, int level, float least, float most, float neutral) {
  if (level < 0 || level >= std::ssize(values)) {
    Log::Info("not config");
    return neutral;
  }
  // Both bounds are included. For health factors, limited to 0.001 up to 1e6, a stored 0 gives the
  // neutral 1.
  return values[level] >= least && values[level] <= most ? values[level] : neutral;
}

bool CappingRecord::Allows(int shownToday, DateTime lastShown) const {
  // The size test comes first because it guards both indexes. With [60, 3], a showing is allowed
  // after 0, 1 or 2 today, once 60 seconds have passed since the last.
  return config_time.size() >= 2 && shownToday < config_time[1] &&
         Clock::Now() >= lastShown + TimeSpan::FromSeconds(config_time[0]);
}
