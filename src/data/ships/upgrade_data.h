#pragma once

#include "core/kinds.h"

/// The step from one level to the next.
struct UpgradeLevelData {
  int coin = 100, diamod = 100;
  float percentIncreeDamage = 0;                       // a fraction of the base damage
  int numInCreeBulletMax = 0;                          // of weapon power
  float numIncreeTimeLife = 0, percentIncreeLuck = 0;  // wingmen only; fractions of the base values
};

/// A rank, and what it takes to leave it.
struct EvelutionInfo {
  Rank rank = Rank::D;
  int levelEvelution = 0, numCardEvelution = 0, costDiamodEvelution = 0;
  int levelMaxInRank = 0;
};

/// How one ship or wingman grows.
class UpgradeData : public Asset {
 public:
  std::vector<UpgradeLevelData> upgradeDatas;
  OrderedMap<int, EvelutionInfo> evelutionDatas;

  /// Null when there is no such record.
  const EvelutionInfo* FindRank(Rank rank) const;
  /// The last record for the top rank, and the first when none matches.
  const EvelutionInfo& InfoOfRank(Rank rank) const;

 private:
  void Validate(Validator& validator) const override;
};
