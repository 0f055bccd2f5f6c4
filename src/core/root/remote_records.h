// Tables that an operator can change remotely. Each starts from its asset.
#pragma once

#include "platform/engine.h"

class RemoteRecord : public Asset {
 public:
  /// Replaces the arrays that the JSON text holds and that are not empty. A text of another shape changes nothing.
  void Apply(const std::string& json);
};

/// The campaign's difficulty, by level index. Beyond an array's end ("not config" in the log), or out of range, a value
/// has no effect.
class ConfigHPLevel : public RemoteRecord {
 public:
  std::vector<float> enemyHealthFactors, bulletSpeed, shootPercent;

  float HealthFactor(int level) const { return ValueAt(enemyHealthFactors, level, 0.001f, 1e6f, 1); }
  /// Added to a gun's own.
  float BulletSpeed(int level) const { return ValueAt(bulletSpeed, level, -100, 100, 0); }
  /// Added to a flight group's own.
  int ShootPercent(int level) const { return static_cast<int>(ValueAt(shootPercent, level, -100, 100, 0)); }

 private:
  static float ValueAt(const std::vector<float>& values, int level, float least, float most, float neutral);
};

class ConfigEndGameShowLevel : public RemoteRecord {
 public:
  std::vector<int> show_endgame;  // by level: the pack to offer
};

class SegmentArrays : public RemoteRecord {
 public:
  std::vector<int> newUser, churnUser, freeUser, spendUser;
};
class ConfigEndGameShowRate : public SegmentArrays {};
class DifficultyCalibrationSegmentUser : public SegmentArrays {};

class DifficultyCalibration : public RemoteRecord {
 public:
  std::vector<int> level_difficulty;
};

/// Each is [seconds between two, most a day].
class AdsRewardPack : public RemoteRecord {
 public:
  std::vector<int> packgold, packgem, packship;

  /// 1: the gem array, 0: the gold array, any other: the ship array.
  const std::vector<int>& GetPack(int idPack) const {
    return idPack == 1 ? packgem : idPack == 0 ? packgold : packship;
  }
};

class CappingRecord : public RemoteRecord {
 public:
  std::vector<int> config_time;  // [seconds between two, most a day]

  bool Allows(int shownToday, DateTime lastShown) const;
};
class ConfigPlayWithItem : public CappingRecord {};
class ConfigBonusCoinEndGame : public CappingRecord {};
class ConfigInterEndGame : public CappingRecord {};
