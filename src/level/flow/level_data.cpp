/*
 * Each lookup settles its own out-of-range case here, so callers pass a level unchecked. The
 * factors in use sit in one shared optional that is filled by `SetData`, or by the first read.
 */
#include "level/flow/level_data.h"

FIELDS(UpgradeItemFactor, xmin, ymax, zpercent);
ASSET(LevelInfor, Asset, enemyHealthFactors, bulletSpeed, shootPercent);
FIELDS(LevelData, upgradeItem, healthFactor, bulletSpeedFactor, shootPerentFactor);
FIELDS(LevelFactor, levelFactor, DefaultData);

namespace {

std::optional<LevelFactor> PlayerLevelFactor;

}  // namespace

float LevelInfor::At(const std::vector<float>& values, int index, float none) {
  // The empty test comes first, since a size of 0 would give the clamp an upper bound of -1, below
  // its lower one.
  return values.empty() ? none : values[Range(index, 0, static_cast<int>(values.size()) - 1)];
}

float LevelData::At(const std::vector<float>& values, int level, float none) {
  return level >= 0 && level < std::ssize(values) ? values[level] : none;
}

const LevelData& LevelFactor::GetLevelData(int level) const {
  if (levelFactor.empty()) return DefaultData;
  return levelFactor[std::clamp(level, 0, static_cast<int>(levelFactor.size()) - 1)];
}

const LevelFactor& PlayerPredict::LevelFactor() {
  if (!PlayerLevelFactor) {
    // One entry serves every level: past index 0 its arrays fall back to the same 1, 0 and 0.
    PlayerLevelFactor =
        ::LevelFactor{.levelFactor = {{.healthFactor = {1}, .bulletSpeedFactor = {0}, .shootPerentFactor = {0}}}};
  }
  return *PlayerLevelFactor;
}

// This replaces the whole table, so references got earlier from `GetLevelData` must not be kept
// across it.
void PlayerPredict::SetData(::LevelFactor levelFactor) { PlayerLevelFactor = std::move(levelFactor); }
