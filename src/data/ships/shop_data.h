// The ships. A ship's ID is its place in the catalogue and in the base table.
#pragma once

#include "data/ships/upgrade_data.h"

/// What a ship's record can fly in a level: the player's ships and the supporters of the older shop say so by taking
/// this on.
class Flyable {
 public:
  virtual ~Flyable() = default;
};

/// The key under which a ship or a wingman of that ID stores one of its stats, such as its damage.
std::string StatKey(std::string_view prefix, int id);
/// The stored stat while it is a sane one, above 0 and below a million, and else the base.
float StoredStat(std::string_view prefix, int id, double base);

ENUM(GruopShip, A, B, C, D);
ENUM(TypeSpeedAttack, VerySlow, Slow, Medium, Fast, VeryFast);

struct DataBaseShip {
  int IDShip = 0;
  std::string Name;                                        // a text key
  double Base_DMG = 1, Base_AS = 1, Base_BS = 1;           // the main weapon's damage, attack speed and bullet speed
  double BaseSub_DMG = 1, BaseSub_AS = 1, BaseSub_BS = 1;  // the sub weapon's
  GruopShip Group = GruopShip::A;                          // a ship-change pickup offers ships of one group
  float numStar = 1;                                       // 4 or more is premium
  TypeSpeedAttack typeSpeedAttack = TypeSpeedAttack::Medium;
  std::string describleShip;  // a text key
  float priceBaseCard = 0;
  int priceDiamodUnlock = 0;
};

class BaseDataShips : public Asset {
 public:
  std::vector<DataBaseShip> lstBaseShipData;
};

/// What a ship and a wingman both are: how they are sold and unlocked, their pictures, and how they grow.
class CraftData : public Asset {
 public:
  NESTED_ENUM(BuyType, COIN, LEVEL_AND_MONEY, ONPACK, LEVEL, Diamod, OPEN_CHEST_NORMAL, OPEN_CHEST_EVENT, CRAP,
              DIAMOD_BY_LEVEL_AND_MONEY, CRAFT_AND_UNLOCK_LEVEL);

  int ID = 0;
  std::string IDIAP = "ship1";
  std::string itemName;     // begins its stored keys, so it never changes
  std::string description;  // a text key: a line about it
  Rank defaultRank = Rank::D;
  int numCardCraft = 0;
  Ref<Sprite> miniSprite, itemChangeSprite, itemChangeSpriteRing, icon3D, grayIcon, grayIcon3D;
  BuyType buyType = BuyType::COIN;
  bool defaultUnlock = false;
  int levelUnlock = 0;  // from 1: the level to clear, at `modePlayUnLock`
  ModePlay modePlayUnLock = ModePlay::Easy;
  int valueCoin = 0, valueDiamod = 0;
  int valueMoney_salePercent = 0;
  Ref<::UpgradeData> UpgradeData;
  Template inGameplayPrefab;  // what flies in a level

  /// One that comes with a level is stored as bought the first time that this finds the level cleared.
  virtual bool IsUnLocked() = 0;
  int GetMaxLevel() const { return static_cast<int>(UpgradeData->upgradeDatas.size()); }
  // Whether the player can afford its next level, or else the craft itself.
  bool canUseCoin();
  bool canUseDiamod();

 private:
  /// Its stored level.
  virtual int Level() const = 0;
  const UpgradeLevelData* NextStep() const;
};

/// One ship: what it is, and what is stored of it.
class InfinityItemData : public CraftData {
 public:
  static constexpr int POWER_MIN = 10, POWER_MAX = 20;

  std::string itemDesc;  // a text key: its name
  int itemStar = 1;
  Ref<Sprite> itemSprite;
  Optional<Sprite> wingSprite, starSprite;
  int levelCanUnlockByDiamod = 0;
  ModePlay modeCanUnlockByDiamod = ModePlay::Easy;
  std::string valueMoney, valueMoneySale;
  // Its `inGameplayPrefab` is a ship, or in the older shop a supporter.

  int isBuy = 0;

  void LoadData(const std::string& shopName);
  void SaveData(int bought);
  void UnLockShip() { SaveData(1); }
  bool checkBuy();
  bool IsUnLocked() override;
  bool isUnlockedByLevel() const;

  float CurrentDamage() const;
  void SetCurrentDamage(float damage);
  float SubDamage() const;
  void SetSubDamage(float damage);
  int MaxPower() const;
  void SetMaxPower(int power);
  void ResetPower() { SetMaxPower(POWER_MIN); }
  std::string PowerString() const;
  bool IsHasNotifi();
  const DataBaseShip& Base() const;

  // For this run only: they are stored as they change, but a new run starts them over.
  /// In which order packs granted it; 0 for none.
  int OrderUnlock() const { return orderUnlock; }
  void SetOrderUnlock(int order);
  /// Whether the home screen has offered its rank-up since it was granted.
  bool IsOpenSaleEvolution() const { return isOpenSaleEvolution; }
  void SetIsOpenSaleEvolution(bool opened);

 private:
  void Validate(Validator& validator) const override;
  int ReadFact(std::string_view fact, const std::string& first, const std::string& second, int fallback) const;
  int Level() const override;

  std::string shopName_ = "ShopPlayer";
  int orderUnlock = 0;
  bool isOpenSaleEvolution = false;
};

class ShopData : public Asset {
 public:
  std::string ShopName = "ShopPlayer";
  std::vector<Ref<InfinityItemData>> itemDatas;

  Ref<InfinityItemData> FindShip(int id) const {
    return id >= 0 && id < std::ssize(itemDatas) ? itemDatas[id] : nullptr;
  }
  void LoadShopData();
  void SetOwedShipbyID(int id);
  void SetOwedShipbyIAPID(const std::string& product);
  void ClearShopPurchase();
  void ClearShopUpgrade();
  void ResetOrderUnlock();
  /// Whether every ship that comes only in a pack is owned.
  bool isShopUnlockedAll() const;
  /// The ship that a pack granted last and that can still rank up, or -1.
  int GetIDShipUnlockLater() const { return LatestFromPack(false); }
  /// The same, among those not yet offered an evolution sale.
  int GetIDShipUnlockLater_MainHome() const { return LatestFromPack(true); }

 private:
  void Validate(Validator& validator) const override;
  int LatestFromPack(bool skipOffered) const;
};
