// The wingmen. A wingman's ID is its place in the catalogue and in the base table.
#pragma once

#include "data/ships/shop_data.h"

// clang-format off
ENUM(TypeSkillMiniShip, Inferno, Score, PowerAura, PowerUp, PlasmaWaves, PlasmaShield, Rage, MassiveMissile, MindBlow,
     LightingBalls, ChainLighting, SpeedAura, GoldWings, GoldenHands, TimeIsGold, FallenKnights, EndlessKnights,
     ElectronPierced, Korvastrand, Lava, PlasmaField, QueenDuty);
// clang-format on

struct SkillMiniShipData {
  TypeSkillMiniShip typeSkill = TypeSkillMiniShip::Inferno;
  std::string nameSkill, describle;  // text keys
  Ref<Sprite> iconSkill;
  Rank rankUnlock = Rank::D;
};

struct BaseDataMiniShipModle {
  int IDShip = 0;
  std::string Name;  // a text key
  double Base_DMG = 1, Base_DamagePassive = 1;
  double Base_AS = 1;        // seconds between volleys
  double Base_BS = 1;        // bullet speed
  double Base_TimeLife = 1;  // seconds beside the ship
  double luck = 0;           // a percentage
  double priceBaseCard = 0;
};

class BaseDataMiniShips : public Asset {
 public:
  std::vector<BaseDataMiniShipModle> baseDataMS;
};

/// One wingman: what it is, and what is stored of it.
class MiniShipModelData : public Asset {
 public:
  using BuyType = InfinityItemData::BuyType;

  int ID = 0;
  std::string IDIAP = "ship1";
  std::string itemName;     // begins its stored key, so it never changes
  std::string description;  // a text key
  Rank defaultRank = Rank::D;
  bool isCommingSoon = false;  // announced, but not to be had
  int numCardCraft = 0;
  Ref<Sprite> miniSprite, grayIcon, itemChangeSprite, itemChangeSpriteRing, icon3D, grayIcon3D;
  float _speedAttack = -1;  // -1 takes the base table's
  float speedBullet = 0;
  std::vector<SkillMiniShipData> baseDataSkill;
  BuyType buyType = BuyType::COIN;
  bool defaultUnlock = false;
  int levelUnlock = 0;  // from 1: the level to clear, at `modePlayUnLock`
  ModePlay modePlayUnLock = ModePlay::Easy;
  int valueCoin = 0, valueDiamod = 0, valueMoney_salePercent = 0;
  Ref<::UpgradeData> UpgradeData;
  Template inGameplayPrefab;  // what flies in a level

  int IDIndexSpawn = 0;  // its place in this level's shuffled list

  void SaveData(int bought);
  void UnLockShip() { SaveData(1); }
  bool checkBuy() const;
  /// A wingman that comes with a level is stored as bought the first time that this finds the level cleared.
  bool IsUnLocked();
  bool IsSkillUnlocked(TypeSkillMiniShip typeSkill) const;

  float speedAttack() const { return _speedAttack == -1 ? static_cast<float>(Base().Base_AS) : _speedAttack; }
  float CurrentDamage() const;
  void SetCurrentDamage(float damage);
  float CurrentDamagePassive() const;
  float TimeLife() const;
  void SetTimeLife(float seconds);
  float CurrentLuck() const;
  void SetCurrentLuck(float luck);
  int GetMaxLevel() const { return static_cast<int>(UpgradeData->upgradeDatas.size()); }

  // Whether the player can afford its next level, or else the wingman itself.
  bool canUseCoin();
  bool canUseDiamod();
  bool IsHasNotifi();
  const BaseDataMiniShipModle& Base() const;

 private:
  void Validate(Validator& validator) const override;
  const UpgradeLevelData* NextStep() const;
};

class MiniShipData : public Asset {
 public:
  std::vector<Ref<MiniShipModelData>> miniShipData;

  Ref<MiniShipModelData> FindMiniShip(int id) const {
    return id >= 0 && id < std::ssize(miniShipData) ? miniShipData[id] : nullptr;
  }
  /// Those that the player brings into a level. Between the first win and the second that is all of them, as a taste.
  std::vector<Ref<MiniShipModelData>> GetMiniShipsUnlocked() const;
  /// All but those that are coming soon.
  std::vector<Ref<MiniShipModelData>> GetMiniShipsAll() const;
  /// The wingman that has just been earned by clearing the level of this index, or none.
  Ref<MiniShipModelData> GetMiniShipUnlockByLevel(int level) const;
  void SetOwedMSbyID(int id);

 private:
  void Validate(Validator& validator) const override;
};
