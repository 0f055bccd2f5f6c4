// What levels cost and what they pay. Levels go by index, from 0.
#pragma once

#include "core/kinds.h"

struct RewardCard {
  TypePlane TypeCard = TypePlane::Ship;
  int IDCard = 0;  // the ship or wingman
  int Value = 0;

  ItemType Kind() const;
};

struct RewardEndLevel {
  int gold = 0, crystal = 0, treasureKey = 0, numBoxEndGame = 0;
  std::vector<RewardCard> rewardCard;
};

struct DataBaseLevel {
  int levelNumber = 1;
  int essenceCost = 0;                          // the energy to start it
  OrderedMap<ModePlay, RewardEndLevel> reward;  // for the first clear of each difficulty
};

class DataLevel : public Asset {
 public:
  std::vector<DataBaseLevel> listDataLevel;

  /// 0 while energy is unlimited.
  int GetEnergy(int level) const;
  const RewardEndLevel& GetRewardLevelFirstTime(int level, ModePlay mode) const {
    return listDataLevel.at(level).reward.At(mode);
  }

 private:
  void Validate(Validator& validator) const override;
};

struct InfoModeBoss {
  int level = 1, bossID = 0;
  std::string bossName;                        // a text key
  int levelReq = 0;                            // the campaign level that opens it
  std::string ssReq;                           // the name of the ship that it is flown with
  std::vector<RewardEndLevel> lstTreasureKey;  // each win draws one; the last is the richest
};

class DataGameModeBoss : public Asset {
 public:
  std::vector<InfoModeBoss> listLevelBoss;

 private:
  void Validate(Validator& validator) const override;
};

struct CoinBonusEndGame {
  int Level = 1;
  int CoinE = 0, CoinN = 0, CoinH = 0;  // on Easy, Normal and Hard
};

/// What the video after a win pays.
class CoinBonusEndGameData : public Asset {
 public:
  std::vector<CoinBonusEndGame> coinBonusEndGames;

  /// A level beyond the table pays the last row.
  int GetCoin(int level, ModePlay mode) const;

 private:
  void Validate(Validator& validator) const override;
};

struct InfoRewardEndless {
  ItemType type = ItemType::Coin;
  int startValue = 0;
  std::vector<int> endValue;  // by endless difficulty; the amount paid stays below it
};

/// The milestones of an endless run.
class DataRewardEndless : public Asset {
 public:
  std::vector<InfoRewardEndless> rewards;

  static int WaveOf(int milestone) { return 30 * (milestone + 1); }
};
