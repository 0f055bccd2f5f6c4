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
class MiniShipModelData : public CraftData {
 public:
  bool isCommingSoon = false;  // announced, but not to be had
  float _speedAttack = -1;     // -1 takes the base table's
  float speedBullet = 0;
  std::vector<SkillMiniShipData> baseDataSkill;

  int IDIndexSpawn = 0;  // its place in this level's shuffled list

  void SaveData(int bought);
  void UnLockShip() { SaveData(1); }
  bool checkBuy() const;
  bool IsUnLocked() override;
  bool IsSkillUnlocked(TypeSkillMiniShip typeSkill) const;

  float speedAttack() const { return _speedAttack == -1 ? static_cast<float>(Base().Base_AS) : _speedAttack; }
  float CurrentDamage() const;
  void SetCurrentDamage(float damage);
  float CurrentDamagePassive() const;
  float TimeLife() const;
  void SetTimeLife(float seconds);
  float CurrentLuck() const;
  void SetCurrentLuck(float luck);
  bool IsHasNotifi();
  const BaseDataMiniShipModle& Base() const;

 private:
  void Validate(Validator& validator) const override;
  int Level() const override;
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
