// The player's progress, a line for each stored fact. Keys are as old saves have them, trailing blanks and all.
#pragma once

#include "core/constants/string_helper.h"
#include "core/kinds.h"
#include "core/store/core_keys.h"
#include "core/store/prefs_x.h"

struct EvelutionInfo;

struct EndlessData {
  int time = 0, enemyKilled = 0, bossKilled = 0, totalWave = 0, score = 0;
};

/// A stored shuffle of ids, so that a player meets every candidate before one comes again.
struct ShuffledOrder {
  std::string_view countKey, itemKey;

  void Shuffle(std::vector<int> candidates) const;
  /// Candidates added since the shuffle come last.
  std::vector<int> Get(const std::vector<int>& candidates) const;
  /// The next one by a cursor, which shuffles afresh each time round.
  int Draw(const std::vector<int>& candidates, std::string_view cursorKey) const;
};

enum class TypePack;

namespace PellwickDataManager {

// Rules that other features share.
inline constexpr float REWARD_TIME = 23.5f;  // hours
inline constexpr int SPIN_COUNT_CONST = 1, WATCH_VIDEO_SPIN_COUNT_CONST = 5, RATE_COUNT_CONST = 3;
inline constexpr int LEVEL_SHOW_POPUPS = 5, NUM_TURN_PLAY_TO_SHOW_TRY_SHIP = 4, NUM_LEVEL_IN_ZONE = 6;
inline constexpr int NUM_TURN_BUY_BEGINNER_PACK = 3, NUM_DIAMOD_REWARD_HARD_MODE = 20;
inline constexpr int NUM_BOMB_USED_DEFAULT = 1, NUM_BOMB_MAX_EQUIP = 1, NUM_BOMB_USED_PREMIUM = 1;
inline constexpr int TIME_MINUTE_COUTDOWN_REGEN = 7, TIME_MINUTE_COUNTDOWN_UNLIMITED = 30;
inline constexpr int VALUE_ENEGRY_RETURN_TO_BUY = 50, VALUE_ENEGRY_RETURN_TO_WATCH_VIDEO = 10;
inline constexpr int NUM_MAX_BUY_ENEGRY_IN_DAY = 3, PRICE_BUY_ENEGRY = 30;
inline constexpr float PERCENT_SELL_RESPAWN_PREMIUM = 25;
inline constexpr int NUM_DIAMOD_DAILY_REWARD_PREMIUM = 30, PRENIUM_TOTAL_DAY = 30;
inline constexpr int NUM_KEY_UNIVERSAL_TO_OPEN_SC = 20, MAX_TURN_WATCH_VIDEO_CLIAM_ESSENCE = 3;
inline constexpr int CostDiamodBuyNormalChest = 250, CostDiamodBuyEpicChest = 250, CostDiamodBuyLegendChest = 1000;
inline constexpr int CostDiamodBuyX1Chest = 50, CostDiamodBuyX10Chest = 450;
inline constexpr float TIME_ACTIVE_SHIELD = 5;          // seconds
inline constexpr int64_t TimeLifeLimitedOffer = 86400;  // seconds
inline constexpr int levelShowLimited1[] = {6, 12, 18, 24, 30};
inline constexpr int levelShowLimited2[] = {42, 48, 54, 60, 66, 72, 78, 84};
inline constexpr int levelShowLimited3[] = {90, 96, 102, 108, 114, 120};

// Handed from scene to scene; not stored.
inline bool isDualPlayer = false, isRoomMember = false, isPlayerOut = false;
inline int idShipStart_ModeBoss = 0;
inline bool Endless_reset = true;  // the next endless level starts afresh
inline int goToUpgarde = 0;        // 1 opens the hangar on its wingmen
inline int IDPlaneChoiseSale = 0;
inline TypePlane TypePlaneChoiseSale = TypePlane::Ship;

// Currencies and energy. Grants and spendings go through UserProfile, which tells the screens.
inline constexpr StoredInt Coin{"COIN"};
inline constexpr StoredInt Medal{"MEDAL"};
inline constexpr StoredInt CapsuleWarp{"CAPSULE_WARP", 2};
inline constexpr StoredInt RegenCurrent{"REGEN_CURRENT", 150};
int RegenMax();
inline constexpr StoredInt NumBuyEnegryInDay{StringHelper::CURRENT_TURN_BUY_ENEGRY_IN_DAY};
inline constexpr StoredDate TimeBuyEnegry{StringHelper::TIME_BUY_ENEGRY, StoredDate::General};

// Gifts, and items with no limit for a while.
inline constexpr StoredInt SpinCount{"REWARD_SPIN_COUNT", 1};
inline constexpr StoredInt WatchVideoSpinCount{"WATCH_VIDEO_SPIN_COUNT", 1};
inline constexpr StoredFlag TouchSpinAfterWatchVideo{"TOUCH_SPIN_AFTER_WATCH_VIDEO",
                                                     true};  // false: a video spin waits
inline constexpr StoredDate GetLastRewardGift{"LAST_REWARD_GIFT", StoredDate::Packed, -REWARD_TIME};
inline constexpr StoredDate GetLastInappRewardGift{"LAST_INAPP_REWARD_GIFT", StoredDate::Packed, -REWARD_TIME};
inline constexpr StoredFlag GetRewardGift{"GET_REWARD_GIFT", true};
inline bool IsFirstReward() { return !Store::Has(GetLastRewardGift.key); }
DateTime GetLastRewardGiftUnlimited(ItemType item);
void SetLastRewardGiftUnlimited(ItemType item, DateTime start);
bool CheckItemUnlimited(ItemType item);
bool IsEquipItem(ItemType item);
void SetEquipItem(ItemType item, bool equipped);

// Starts and days.
inline constexpr StoredDate LastLogin{"LAST_LOGIN", StoredDate::Packed, -48, StoredDate::Keep};
inline constexpr StoredInt LastLogDay{"LAST_LOGIN_DAY", -1};
/// Of this version.
bool FirstTime();
void EndFirstTime();
inline constexpr StoredInt temp_ShowHomeTime{"TEMP_SHOWHOMETIME"};
inline constexpr StoredInt temp_playTime{"TEMP_PLAYTIME"};
inline constexpr StoredDate timeOpenSaleCrystalBox{"TIME_OPEN_SALE_CRYSTAL_BOX", StoredDate::General, -24,
                                                   StoredDate::Keep};
inline constexpr int kBossTicketsADay = 3;  // which fights alone and together share
inline constexpr StoredInt CountPlayBossFight{"COUNT_PLAY_BOSSFIGHT", kBossTicketsADay};
inline constexpr StoredDate TodayBossfight{"TODAY_BOSSFIGHT", StoredDate::Day, -24};

// The older single mission.
inline constexpr StoredText MissionID{"MISSION_ID", "1"};
inline constexpr StoredText TargetID{"TARGET_ID", "1"};
inline constexpr StoredInt MissionProgress{"MISSION_PROGRESS", 20};
inline constexpr StoredFlag IsMissionGetRewared{MissionProgress.key, true};
inline constexpr StoredDate MissionExpire{"MISSION_EXPIRE", StoredDate::Packed, 8, StoredDate::Keep};
inline constexpr StoredFlag IsDailyMissionRewarded{"IS_DAILY_MISSION_REWARDED", false, StoredFlag::Zero};
void AddMissionProgress(std::string_view id);

// Ships. Levels count from 0.
inline constexpr StoredInt CurrentShip{"CURRENT_SHIP"};
inline constexpr StoredInt IdShipRent{StringHelper::ID_SHIP_RENT_SELECT, -1};
inline constexpr StoredInt indexShipUnlock{"IndexShipUnlock"};
inline constexpr StoredFlag HasShipUnlocked{StringHelper::HAS_SHIP_UNLOCKED};
inline bool IsShipSelected(int id) { return id == CurrentShip.Get(); }
bool IsOwned(int id);
void SetOwnedShip(int id, bool owned);
bool GetShipIsNew(int id);
void SetShipIsNew(int id, bool isNew);
int GetLevelShip(int id);
void SetLevelShip(int id, int level);
Rank GetRankShip(int id);
void SetRankShip(int id, Rank rank);
inline Rank GetMaxRank() { return Rank::S; }
int GetMaxLevelShip(int id);
int GetMaxLevelShipInRank(int id);
const EvelutionInfo& GetInfoRankShip(int id, Rank rank);
bool IsShipMaxRank(int id);
bool IsShipMaxPower(int id);
bool IsMaxLevelShipInRank(int id, Rank rank);
bool IsShipCanUpRank(int id);
bool IsAllShipUnLocked();
bool IsCanBuyShip(int id);
/// As it has always been, the size of the ships' base table.
int GetTotalMiniShipInGame();

// Wingmen.
inline constexpr StoredFlag HasMiniShipUnlocked{StringHelper::HAS_MINI_SHIP_UNLOCKED};
bool GetMiniShipIsNew(int id);
void SetMiniShipIsNew(int id, bool isNew);
int GetLevelMiniShip(int id);
void SetLeveMinilShip(int id, int level);
void SetRankMiniShip(int id, Rank rank);
Rank GetRankMiniShip(int id);
const EvelutionInfo& GetInfoRankMiniShip(int id, Rank rank);
bool IsMiniShipMaxRank(int id);
bool IsMaxLevelMiniShipInRank(int id, Rank rank);
bool IsMiniShipCanUpRank(int id);
bool IsCanCraftMiniShip(int id);
int RandomMiniShip();

// The orders in which random rewards come.
inline constexpr ShuffledOrder kPremiumShipOrder{"lenghtShipData_P", "IndexShip_P"};
inline constexpr ShuffledOrder kSuperChestOrder{"lenghtSuperChest", "IndexSupperChest"};
inline constexpr ShuffledOrder kChestShipOrder{"lenghtShipData", "IndexShipChest"};
inline constexpr ShuffledOrder kChestWingmanOrder{"lenghtMSData", "IndexMSChest"};
/// Those of four stars or more.
std::vector<int> GetIDShipsPremium();
int RandomShipPremium();
/// Each entry of a chest that draws a ship or a wingman has a cursor of its own over the shared order.
std::string IndexRandomShipChestKey(int IDReward, TypeChest typeChest);
std::string IndexRandomMSChestKey(int IDReward, TypeChest typeChest);
int GetIndexRandomShipChest(int IDReward, TypeChest typeChest);
void SetIndexRandomShipChest(int IDReward, TypeChest typeChest, int value);
int GetIndexRandomMSChest(int IDReward, TypeChest typeChest);
void SetIndexRandomMSChest(int IDReward, TypeChest typeChest, int value);
inline constexpr StoredInt IndexRandomSupperChest{StringHelper::INDEX_RANDOM_SUPPER_CHEST};

// Levels, by index from 0. All play is on the track of `HardValue`.
inline constexpr int HardValue = 0;
inline constexpr StoredFlag isHardModeWarning{"LEVEL_HARDMODE_SHOWWARNING "};
int GetDirectLevelUnlocked(int hardValue);
int GetLevelUnlocked(int hardValue);
int GetLevelUnlockedModeBoss();
/// For the current game mode. It never lowers.
void SetLevelUnlocked(int value, int hardValue);
int GetLevelPlayTime(int levelIndex, int hardMode);
void SetLevelPlayTime(int levelIndex, int hardMode, int value);
int GetBestScore(int level, ModePlay difficulty);
void SetBestScore(int level, ModePlay difficulty, int score);
/// "1-1" to "1-5", "BOSS 1", "2-1" and so on.
std::string GetLevelName(int level);

// The interrupted endless run, and the best one.
inline constexpr StoredInt endless_lastCoin{"ENDLESS_LASTCOIN"};
inline constexpr StoredInt endless_lastScore{"ENDLESS_LASTSCORE"};
inline constexpr StoredInt endless_lastPower{"ENDLESS_LASTPOWER"};
inline constexpr StoredInt endless_buyTime{"ENDLESS_BUYTIME"};
inline constexpr StoredInt endless_deadTime{"ENDLESS_LASTPLAY_DEATHTIME"};
inline constexpr StoredInt endless_lastBuy{"ENDLESS_LASTBUY", -1};
inline constexpr StoredInt endless_lastPlay_wave{"ENDLESS_LASTPLAY_WAVE"};
inline constexpr StoredInt endless_lastPlay_level{"ENDLESS_LASTPLAY_LEVEL"};
/// Only a run of more waves replaces the record.
void SaveDataEndless(int time, int killEnemys, int wave, int killBoss);
EndlessData GetDataEnless();

// The rating prompt.
inline constexpr StoredFlag CanShowRate{"CAN_SHOW_RATE ", true};
inline constexpr StoredInt CountTillShowRate{"COUNT_TILL_SHOW_RATE"};
int GetLevelShowRate();
/// Puts the prompt off until a later level.
void SetLevelShowRate();

// Sales and offers.
inline constexpr StoredInt DailySaleShowTime{"INAPP_DAILY_SHOWTIME"};
inline constexpr StoredFlag DailySaleIsBuy{"INAPP_DAILY_SALE_ISBUY"};
inline constexpr StoredDate DailySaleLastUpdate{"INAPP_DAILY_SALE_LASTUPDATE", StoredDate::Packed, -24};
inline constexpr StoredInt DailySaleCurrentSaleIndex{"INAPP_DAILY_SALE_TODAY", -1};
std::vector<int> DailySaleHistory();
void SetDailySaleHistory(const std::vector<int>& history);
inline constexpr StoredInt IAP_Time{"INAPP_COUNT_TIME"};
inline constexpr StoredInt IAP_TimeCoin{"INAPP_COUNT_COIN"};
inline constexpr StoredFlag OneTimeOfferStill{StringHelper::ONE_TIME_OFFER_HAS, true, StoredFlag::NotZero};
bool IsStillOneTimeOffer(const std::string& productId);
void SetOneTimeOffer(const std::string& productId, bool still);
inline constexpr StoredFlag IsHasLimitedOfferInShop{"IsHasLimitedOfferInShop", false, StoredFlag::NotZero};

struct LimitedOfferState {
  StoredFlag showed, canShow;
  StoredDate timeStart;  // `Find` gives nothing until the offer has been armed
};
// clang-format off
inline constexpr LimitedOfferState kLimitedOffers[] = {
    {{"IsLimitedOffer_1_Showed", false, StoredFlag::NotZero}, {"IsLimitedOffer_1_CanShow", false, StoredFlag::NotZero}, {"TimeStartShowLimitedOffer_1", StoredDate::General}},
    {{"IsLimitedOffer_2_Showed", false, StoredFlag::NotZero}, {"IsLimitedOffer_2_CanShow", false, StoredFlag::NotZero}, {"TimeStartShowLimitedOffer_2", StoredDate::General}},
    {{"IsLimitedOffer_3_Showed", false, StoredFlag::NotZero}, {"IsLimitedOffer_3_CanShow", false, StoredFlag::NotZero}, {"TimeStartShowLimitedOffer_3", StoredDate::General}}};
// clang-format on
/// The packs that stand for many products, and so have no one record in the catalogue.
bool IsTypeIAPPackALL(TypePack typePack);
bool IsContryRick();

// Premium lasts 30 days from the midnight before it was set.
bool HasPrenium();
/// The midnight that premium was last set on, if it was.
std::optional<DateTime> PremiumStart();
void SetHasPrenium(bool has);
bool IsHasClaimDiamodDailyPremium();
void SetTimeClaimedDiamodPrenium(DateTime time);
void ResetPremium();

}  // namespace PellwickDataManager
