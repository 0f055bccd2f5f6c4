#pragma once

#include "core/constants/string_helper.h"
#include "core/root/root_parts.h"
#include "core/store/stored.h"
#include "data/select_item_type.h"
#include "data/ships/rent_ship_data.h"
#include "data/ships/shop_data.h"

struct DataResource {
  std::vector<Ref<Sprite>> listItemShow;  // in the order of DataConfig::MAP_ID_TO_INDEX_TYPE_ITEM
};

/// Coins or crystals granted or spent (a spending's value is negative), or treasure keys found, for `action`.
struct PurseChange {
  ItemType kind{};
  int value = 0;
  std::string action;
};

/// The wallet, and what the player has unlocked. It never refuses a spending: callers look at the balance first.
/// Counted items stop at 0; coins, energy, cards and tickets have no floor.
class UserProfile : public Component {
 public:
  /// Told of each purse change after the purse has it: the quests count spendings and finds, the analytics report
  /// them. Both stand above the profile, and follow it from their start for the rest of the run.
  inline static Signal<const PurseChange&> purseChanged;

  Ref<ShopData> dataShip;
  Ref<RentShipData> dataRentShip;
  std::vector<Ref<SelectItemType>> countedItems;
  ItemUnlimitedDictionary itemUnlimitedTime;  // what can be had unlimited for a while
  DataResource dataResource;

  // What the next level is played with.
  int LevelChoose = 0;
  int idShipRent = 0;
  int ModeChoose() const { return modeChoose_; }
  ModePlay Difficulty() const { return static_cast<ModePlay>(modeChoose_); }
  void SetModeChoose(int mode) { modeChoose_ = std::min(mode, 3); }
  /// The button chosen last, which may be above what is unlocked.
  int ModeChooseCurrent() const { return modeChooseCurrent_; }
  void SetModeChooseCurrent(int mode) { modeChooseCurrent_ = std::min(mode, 3); }

  /// 0 on a fresh install, -1 once a level is won, 1 once the late start-up has run.
  static constexpr StoredInt IsLogFirst{"IsLogFirst"};
  static constexpr StoredFlag IsFirstTimeOpenShop{StringHelper::FIRST_TIME_OPEN_SHOP, false, StoredFlag::NotZero};
  static constexpr StoredInt NumTurnBougthBeginnerPack{StringHelper::NUM_TURN_BOUGHT_BEGINNER_PACK};
  static constexpr StoredFlag IsWatchedVideoOpenChest{StringHelper::IS_WATCHED_VIDEO_OPEN_CHEST};
  static constexpr StoredDate TimeWatchedVideoOpenChest{StringHelper::TIME_WATCHED_VIDEO_OPEN_CHEST,
                                                        StoredDate::General};

  void Init() { LevelChoose = 0; }

  /// Grants, or with a negative value spends. `action` names it for analytics. Kinds that are not counted do nothing.
  void AddValueItem(ItemType kind, int value, const std::string& action);
  void AddCoin(int value, const std::string& action);
  void AddDiamod(int value, const std::string& action);
  void AddEnergy(int value);
  void AddCardShip(int id, int value);
  void AddCardMiniShip(int id, int value);
  void AddShipRent(int id, int value);
  void SetMumShipRent(int id, int count);

  /// None for a kind that is not counted.
  Ref<SelectItemType> RecordOf(ItemType kind) const;
  /// Of coins and counted kinds; 0 for any other, energy too.
  int GetValueItem(ItemType kind) const;
  int GetCoin() const;
  int GetEnergy() const;
  int GetEnergyMax() const;
  int GetCardShip(int id) const;
  int GetCardMiniShip(int id) const;
  int GetMumShipRent(int id) const;
  /// In hours.
  int GetTimeUnlimited(ItemType kind) const;
  static std::string GetKeyNameItem(ItemType kind);

  int GetLevelUnlocked(int hardValue) const;
  int GetLevelUnlockedModeBoss() const;
  void SetLevelUnlocked(int value, int hardValue);
  /// The highest difficulty open on a campaign level.
  ModePlay GetModeUnlock(int level) const;
  void SetModeUnlock(int level, int mode);
  ModePlay GetModeUnlock_ModeGame(int level, GameMode gameMode) const;
  void SetModeUnlock_ModeGame(int level, int mode, GameMode gameMode);
  // The clear marks of boss mode; outside it, setting one does nothing.
  int GetModeClear_ModeGame(int level, int difficulty) const;
  void SetModeClear_ModeGame(int level, int difficulty);
  bool CheckClearLevel_ModeBoss(int level) const;
  void ClearDataModePlay_ModeBoss(int level);
  int GetTotalStar_Mission() const;
  int GetTotalStar_ModeBoss() const;

  std::vector<int> GetShipUnLocked() const { return ShipsWhere(true); }
  std::vector<int> GetShipLock() const { return ShipsWhere(false); }
  bool IsShipUnlock(int id) const;
  std::vector<int> GetMiniShipUnLocked() const { return WingmenWhere(true); }
  std::vector<int> GetMiniShipLock() const { return WingmenWhere(false); }
  bool IsMiniShipUnlock(int id) const;

 private:
  void Validate(Validator& validator) const override;
  void AddCounted(ItemType kind, int value);
  std::vector<int> ShipsWhere(bool unlocked) const;
  std::vector<int> WingmenWhere(bool unlocked) const;

  int modeChoose_ = 1, modeChooseCurrent_ = 1;
};

/// The player's profile: purses, ships and progress.
inline UserProfile& Wallet() { return *OnRoot<UserProfile>::Instance(); }
