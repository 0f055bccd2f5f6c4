// Per-level strength tables, as content gives them. Play takes enemy strength from the remote table of the root; these
// stand beside it.
#pragma once

#include "platform/engine.h"

/// A range and a chance for the weapon upgrades that a level drops.
struct UpgradeItemFactor {
  int xmin = 0, ymax = 0, zpercent = 0;
};

/// By level index. A lookup outside an array takes its nearest end.
class LevelInfor : public Asset {
 public:
  std::vector<float> enemyHealthFactors, bulletSpeed, shootPercent;

  /// 1 with no entries.
  float GetHealthFactor(int index) const { return At(enemyHealthFactors, index, 1); }
  /// 0 with no entries.
  float GetbulletSpeed(int index) const { return At(bulletSpeed, index, 0); }
  float GetShootPercent(int index) const { return At(shootPercent, index, 0); }
  static int Range(int x, int a, int b) { return std::clamp(x, a, b); }

 private:
  static float At(const std::vector<float>& values, int index, float none);
};

/// By level number. A level beyond an array takes the neutral value.
struct LevelData {
  UpgradeItemFactor upgradeItem;
  std::vector<float> healthFactor, bulletSpeedFactor, shootPerentFactor;

  float GetHealthFactor(int level) const { return At(healthFactor, level, 1); }
  float GetBulletSpeedFactor(int level) const { return At(bulletSpeedFactor, level, 0); }
  float GetShootPercentFactor(int level) const { return At(shootPerentFactor, level, 0); }
  const UpgradeItemFactor& GetUpgradeItem() const { return upgradeItem; }

 private:
  static float At(const std::vector<float>& values, int level, float none);
};

struct LevelFactor {
  std::vector<LevelData> levelFactor;  // by level
  LevelData DefaultData;

  /// The entry of the level, or of the nearest level that has one; `DefaultData` when there are none.
  const LevelData& GetLevelData(int level) const;
};

/// The level factors in use, which the level sets when it opens.
namespace PlayerPredict {

/// Until one is set, a single entry with health 1, bullet speed and shooting 0, and no upgrade range.
const ::LevelFactor& LevelFactor();
void SetData(::LevelFactor levelFactor);
inline const LevelData& GetLevelData(int level) { return LevelFactor().GetLevelData(level); }

}  // namespace PlayerPredict
