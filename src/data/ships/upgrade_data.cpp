/*
 * Registers the fields of a growth table, checks the table, and looks up its rank records, with
 * InfoOfRank falling back where FindRank finds nothing.
 */
#include "data/ships/upgrade_data.h"

FIELDS(UpgradeLevelData, coin, diamod, percentIncreeDamage, numInCreeBulletMax, numIncreeTimeLife, percentIncreeLuck);
FIELDS(EvelutionInfo, rank, levelEvelution, numCardEvelution, costDiamodEvelution, levelMaxInRank);
ASSET(UpgradeData, Asset, upgradeDatas, evelutionDatas);

void UpgradeData::Validate(Validator& validator) const {
  int power = 0;
  for (const UpgradeLevelData& step : upgradeDatas) power += step.numInCreeBulletMax;
  // A ship's power runs from 10 to 20, so steps that add 4, 4 and 3 fail here.
  validator.Require(power <= 10, "weapon power can grow by 10 at most");
  validator.Require(!evelutionDatas.empty(), "needs its ranks");
}

const EvelutionInfo* UpgradeData::FindRank(Rank rank) const {
  for (const auto& [key, info] : evelutionDatas) {
    if (info.rank == rank) return &info;
  }
  return nullptr;
}

const EvelutionInfo& UpgradeData::InfoOfRank(Rank rank) const {
  // Validate demands at least one rank, so the last and first positions exist.
  if (rank >= Rank::S) return evelutionDatas.at(evelutionDatas.size() - 1).second;
  return FindRank(rank) ? *FindRank(rank) : evelutionDatas.at(0).second;
}
