/*
 * Looks up what a level costs and pays, and checks that the reward tables hold the rows these
 * lookups rely on.
 */
#include "data/level_rewards.h"

#include "data/pellwick_data_manager.h"

FIELDS(RewardCard, TypeCard, IDCard, Value);
FIELDS(RewardEndLevel, gold, crystal, treasureKey, numBoxEndGame, rewardCard);
FIELDS(DataBaseLevel, levelNumber, essenceCost, reward);
ASSET(DataLevel, Asset, listDataLevel);
FIELDS(InfoModeBoss, level, bossID, bossName, levelReq, ssReq, lstTreasureKey);
ASSET(DataGameModeBoss, Asset, listLevelBoss);
FIELDS(CoinBonusEndGame, Level, CoinE, CoinN, CoinH);
ASSET(CoinBonusEndGameData, Asset, coinBonusEndGames);
FIELDS(InfoRewardEndless, type, startValue, endValue);
ASSET(DataRewardEndless, Asset, rewards);

ItemType RewardCard::Kind() const {
  switch (TypeCard) {
    case TypePlane::MiniShip:
      return ItemType::CardMiniShip;
    case TypePlane::ShipAll:
      return ItemType::CardShip_All;
    case TypePlane::MiniShipAll:
      return ItemType::CardMiniShip_All;
    // Ship cards land here, and so does any kind without a case of its own.
    default:
      return ItemType::CardShip;
  }
}

int DataLevel::GetEnergy(int level) const {
  // The table is not read while energy is unlimited; otherwise an index outside it throws.
  return PellwickDataManager::CheckItemUnlimited(ItemType::Energy) ? 0 : listDataLevel.at(level).essenceCost;
}

void DataLevel::Validate(Validator& validator) const {
  for (const DataBaseLevel& level : listDataLevel) {
    // GetRewardLevelFirstTime looks the mode up without a fallback, so each of the three needs an
    // entry, even one that pays nothing.
    for (ModePlay mode : {ModePlay::Easy, ModePlay::Normal, ModePlay::Hard}) {
      const RewardEndLevel* reward = level.reward.Find(mode);
      validator.Require(reward && reward->treasureKey == 0,
                        fmt::format("level {} needs a reward for {}, without the keys that only boss mode pays",
                                    level.levelNumber, NameOf(mode)));
    }
  }
}

void DataGameModeBoss::Validate(Validator& validator) const {
  for (const InfoModeBoss& boss : listLevelBoss)
    validator.Require(!boss.lstTreasureKey.empty(), fmt::format("boss {} has no reward", boss.level));
}

int CoinBonusEndGameData::GetCoin(int level, ModePlay mode) const {
  // With 10 rows, level 25 reads row 9 and level -1 reads row 0. An empty table would leave the
  // clamp an upper bound of -1, which is why Validate demands a row.
  const CoinBonusEndGame& row = coinBonusEndGames[std::clamp<int>(level, 0, std::ssize(coinBonusEndGames) - 1)];
  return mode == ModePlay::Hard ? row.CoinH : mode == ModePlay::Normal ? row.CoinN : row.CoinE;
}

void CoinBonusEndGameData::Validate(Validator& validator) const {
  validator.Require(!coinBonusEndGames.empty(), "needs a row");
}
