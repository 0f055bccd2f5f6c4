/*
 * Reads and writes the player's progress as single values in a key-value store, and answers rules
 * that combine those values with the data tables and the wallet. Keys that vary by craft, level or
 * item are built by small helpers, and stored craft levels, unlocked levels and ranks pass a range
 * check before use. Rank questions read the stored rank first, then find its row in the craft's
 * upgrade table. Premium ships are drawn from a stored shuffle with a cursor, so their order
 * outlasts a restart.
 */
#include "data/pellwick_data_manager.h"

#include "core/constants/config.h"
#include "core/helpers/helper.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/data_contants.h"
#include "data/info_pack_inapp.h"
#include "data/user_profile.h"
#include "data/vip_data.h"
#include "platform/run/window.h"

namespace {

constexpr StoredInt kUnlocked{"LEVEL_UNLOCKED"}, kUnlockedHard{"LEVEL_UNLOCKED_HARD"},
    kUnlockedBoss{"LEVEL_UNLOCKED_MODEBOSS"};
constexpr StoredInt kEndlessTime{"time"}, kEndlessKills{"kill_enemies"}, kEndlessBosses{"kill_boss"},
    kEndlessWaves{"wave_total"};
constexpr StoredInt kLevelShowRate{StringHelper::LEVEL_SHOW_RATE, 3};
constexpr StoredFlag kIsPremium{StringHelper::IS_PRENIUM, false, StoredFlag::NotZero};
constexpr StoredDate kPremiumStart{StringHelper::TIME_PRENIUM, StoredDate::General};
constexpr StoredDate kPremiumClaim{StringHelper::TIME_CLAIM_DIAMOD_PRENIUM, StoredDate::General};
constexpr char kSaleHistory[] = "INAPP_DAILY_SALE_HISTORY";
constexpr int kMostLevels = 10000;  // a stored level beyond this is damage

std::string KeyOf(std::string_view prefix, int id) { return fmt::format("{}{}", prefix, id); }
std::string UnlimitedKey(ItemType item) { return fmt::format("LAST_GIFT_UNLIMITED_{}", NameOf(item)); }
// The version code is part of the key, so an update with a new code counts as a first time again.
std::string FirstTimeKey() { return KeyOf("FIRST_TIME", Config::settingVersionCode); }
std::string PlayTimeKey(int level, int hard) { return fmt::format("LEVEL_PLAYTIMElevel={}_hard={}", level, hard); }
std::string BestScoreKey(int level, ModePlay mode) { return fmt::format("BEST_SCORE_{}_{}", level, NameOf(mode)); }

// A negative or oversized level reads as 0; the stored value itself is left alone.
int LevelIn(std::string_view key) {
  int level = Store::GetInt(key);
  return level >= 0 && level <= kMostLevels ? level : 0;
}

// The -1 stands for a missing key. Whatever lies outside D to XX yields the fallback, which for a
// craft is its default rank.
Rank RankIn(std::string_view key, Rank fallback) {
  Rank stored = static_cast<Rank>(Store::GetInt(key, -1));
  return stored >= Rank::D && stored <= Rank::XX ? stored : fallback;
}

// The id is the index into the table, and one outside it throws.
InfinityItemData& ShipOf(int id) { return *Tables().dataShips->itemDatas.at(id); }
MiniShipModelData& WingmanOf(int id) { return *Tables().dataMiniShips->miniShipData.at(id); }

// Ships and wingmen grow by the same table: a craft at `level` tops `rank` when the table caps that rank there.
bool TopsRank(const UpgradeData& upgrades, Rank rank, int level) {
  const EvelutionInfo* info = upgrades.FindRank(rank);
  // A rank without a row in the table is never topped. With a cap of 19, level 19 already counts.
  return info && level >= info->levelMaxInRank;
}

// Whether a craft below the top rank holds the cards for its next one: its own and the universal ones.
bool HoldsCardsToRankUp(const UpgradeData& upgrades, Rank rank, int64_t cards) {
  // The rank is tested first, so the table is not asked about a craft that is already at the top.
  return rank < PellwickDataManager::GetMaxRank() && cards >= upgrades.InfoOfRank(rank).numCardEvelution;
}

}  // namespace

// The list is taken by value, so the caller's order stays as it was. A shorter shuffle leaves old
// entries behind in the store, but the new count keeps Get from reading them.
void ShuffledOrder::Shuffle(std::vector<int> ids) const {
  Store::SetInt(countKey, static_cast<int>(ids.size()));
  Helper::DisruptiveList(ids);
  for (int i = 0; i < std::ssize(ids); ++i) Store::SetInt(KeyOf(itemKey, i), ids[i]);
}

// Reading stops at the first missing entry, and the rest is filled by position: with three stored
// ids and five candidates, the fourth and fifth candidates follow. New candidates therefore belong
// at the end of the list, or an old one would be repeated in their place.
std::vector<int> ShuffledOrder::Get(const std::vector<int>& candidates) const {
  std::vector<int> order;
  for (int i = 0, count = Store::GetInt(countKey); i < count && Store::Has(KeyOf(itemKey, i)); ++i) {
    order.push_back(Store::GetInt(KeyOf(itemKey, i)));
  }
  while (order.size() < candidates.size()) order.push_back(candidates[order.size()]);
  return order;
}

// The candidates must not be empty, since the final lookup would throw.
int ShuffledOrder::Draw(const std::vector<int>& candidates, std::string_view cursorKey) const {
  int count = static_cast<int>(candidates.size()), cursor = Store::GetInt(cursorKey);
  // A cursor out of range, or one that points at an id no longer among the candidates, starts a
  // new round. The range is tested first because Get is only sure to hold as many ids as there are
  // candidates.
  if (cursor < 0 || cursor >= count || !std::ranges::count(candidates, Get(candidates)[cursor])) cursor = 0;
  if (cursor == 0) Shuffle(candidates);
  // With three candidates the cursor runs 0, 1, 2 and returns to 0, where the next draw shuffles
  // again.
  Store::SetInt(cursorKey, cursor + 1 < count ? cursor + 1 : 0);
  return Get(candidates).at(cursor);
}

namespace PellwickDataManager {

// The sum is made in floating point and saturated, so a huge bonus cannot overflow the int.
int RegenMax() { return SaturatedInt(150.0 + SaturatedInt(VipStanding::IncreeEnegryMax.Get())); }

DateTime GetLastRewardGiftUnlimited(ItemType item) {
  return StoredDate{UnlimitedKey(item), StoredDate::Packed, -REWARD_TIME}.Get();
}
void SetLastRewardGiftUnlimited(ItemType item, DateTime start) { PrefsX::SetDateTime(UnlimitedKey(item), start); }
bool CheckItemUnlimited(ItemType item) {
  // A start at 10:00 keeps the item unlimited until just before 10:30; at 10:30 itself it has
  // ended.
  return GetLastRewardGiftUnlimited(item) + TimeSpan::FromMinutes(TIME_MINUTE_COUNTDOWN_UNLIMITED) > Clock::Now();
}
bool IsEquipItem(ItemType item) { return Store::GetInt(StringHelper::EQUIP_ITEM + NameOf(item)) != 0; }
void SetEquipItem(ItemType item, bool equipped) { Store::SetInt(StringHelper::EQUIP_ITEM + NameOf(item), equipped); }

bool FirstTime() { return Store::GetInt(FirstTimeKey()) == 0; }
void EndFirstTime() { Store::SetInt(FirstTimeKey(), 1); }

void AddMissionProgress(std::string_view id) {
  if (id == TargetID.Get()) MissionProgress.Add(1);
}

bool IsOwned(int id) { return PrefsX::GetBool(KeyOf("OWNED_SHIP", id)); }
void SetOwnedShip(int id, bool owned) { PrefsX::SetBool(KeyOf("OWNED_SHIP", id), owned); }
bool GetShipIsNew(int id) { return PrefsX::GetBool(KeyOf(StringHelper::HAS_SHIP_UNLOCKED, id)); }
void SetShipIsNew(int id, bool isNew) { PrefsX::SetBool(KeyOf(StringHelper::HAS_SHIP_UNLOCKED, id), isNew); }
int GetLevelShip(int id) { return LevelIn(KeyOf(StringHelper::LEVEL_SHIP, id)); }
void SetLevelShip(int id, int level) { Store::SetInt(KeyOf(StringHelper::LEVEL_SHIP, id), level); }

Rank GetRankShip(int id) { return RankIn(KeyOf(StringHelper::RANK_SHIP, id), ShipOf(id).defaultRank); }
void SetRankShip(int id, Rank rank) { Store::SetInt(KeyOf(StringHelper::RANK_SHIP, id), static_cast<int>(rank)); }

int GetMaxLevelShip(int id) { return ShipOf(id).GetMaxLevel(); }
int GetMaxLevelShipInRank(int id) {
  const EvelutionInfo* info = ShipOf(id).UpgradeData->FindRank(GetRankShip(id));
  // The cap in the table counts from 0, so a cap of 19 is shown as 20 levels. A rank without a row
  // gets 20.
  return info ? info->levelMaxInRank + 1 : 20;
}
const EvelutionInfo& GetInfoRankShip(int id, Rank rank) { return ShipOf(id).UpgradeData->InfoOfRank(rank); }
// Stored ranks may lie above the top rank that upgrades reach, hence the comparison by order and
// not by equality.
bool IsShipMaxRank(int id) { return GetRankShip(id) >= GetMaxRank(); }
bool IsShipMaxPower(int id) { return GetLevelShip(id) >= GetMaxLevelShip(id); }
bool IsMaxLevelShipInRank(int id, Rank rank) { return TopsRank(*ShipOf(id).UpgradeData, rank, GetLevelShip(id)); }

bool IsShipCanUpRank(int id) {
  // Widening the first count makes the sum 64-bit, so two large card counts cannot overflow.
  int64_t cards = int64_t{Wallet().GetCardShip(id)} + Wallet().GetValueItem(ItemType::CardShip_All);
  return HoldsCardsToRankUp(*ShipOf(id).UpgradeData, GetRankShip(id), cards) && Wallet().IsShipUnlock(id);
}
bool IsAllShipUnLocked() { return Wallet().GetShipLock().empty(); }
// Ships open in id order: the first can always be bought, and each later one needs its predecessor
// unlocked.
bool IsCanBuyShip(int id) { return id == 0 || Wallet().IsShipUnlock(id - 1); }
int GetTotalMiniShipInGame() { return static_cast<int>(Tables().dataShipsBase->lstBaseShipData.size()); }

bool GetMiniShipIsNew(int id) { return PrefsX::GetBool(KeyOf(StringHelper::HAS_MINI_SHIP_UNLOCKED, id)); }
void SetMiniShipIsNew(int id, bool isNew) { PrefsX::SetBool(KeyOf(StringHelper::HAS_MINI_SHIP_UNLOCKED, id), isNew); }
int GetLevelMiniShip(int id) { return LevelIn(KeyOf(StringHelper::LEVEL_MINI_SHIP, id)); }
void SetLeveMinilShip(int id, int level) { Store::SetInt(KeyOf(StringHelper::LEVEL_MINI_SHIP, id), level); }
void SetRankMiniShip(int id, Rank rank) {
  Store::SetInt(KeyOf(StringHelper::RANK_MINI_SHIP, id), static_cast<int>(rank));
}
Rank GetRankMiniShip(int id) { return RankIn(KeyOf(StringHelper::RANK_MINI_SHIP, id), WingmanOf(id).defaultRank); }
const EvelutionInfo& GetInfoRankMiniShip(int id, Rank rank) { return WingmanOf(id).UpgradeData->InfoOfRank(rank); }
bool IsMiniShipMaxRank(int id) { return GetRankMiniShip(id) >= GetMaxRank(); }
bool IsMaxLevelMiniShipInRank(int id, Rank rank) {
  return TopsRank(*WingmanOf(id).UpgradeData, rank, GetLevelMiniShip(id));
}

bool IsMiniShipCanUpRank(int id) {
  int64_t cards = int64_t{Wallet().GetCardMiniShip(id)} + Wallet().GetValueItem(ItemType::CardMiniShip_All);
  return HoldsCardsToRankUp(*WingmanOf(id).UpgradeData, GetRankMiniShip(id), cards) && Wallet().IsMiniShipUnlock(id);
}
bool IsCanCraftMiniShip(int id) {
  // Only the wingman's own cards count towards crafting; the universal ones help with ranking up
  // alone.
  return !Wallet().IsMiniShipUnlock(id) && Wallet().GetCardMiniShip(id) >= WingmanOf(id).numCardCraft;
}
int RandomMiniShip() { return Random::Range(0, static_cast<int>(Tables().dataMiniShips->miniShipData.size())); }

std::vector<int> GetIDShipsPremium() {
  std::vector<int> ids;
  for (const DataBaseShip& ship : Tables().dataShipsBase->lstBaseShipData) {
    if (ship.numStar >= 4) ids.push_back(ship.IDShip);
  }
  return ids;
}
// The stored order holds ship ids, not positions, so the result can be used as an id directly.
int RandomShipPremium() { return kPremiumShipOrder.Draw(GetIDShipsPremium(), StringHelper::INDEX_RANDOM_SHIP_PREMIUM); }

std::string IndexRandomShipChestKey(int IDReward, TypeChest typeChest) {
  // The chest's name and the entry's id are both in the key, so the same id in two kinds of chest
  // keeps two cursors.
  return fmt::format("{}{}{}", StringHelper::INDEX_RANDOM_SHIP_CHEST, NameOf(typeChest), IDReward);
}
std::string IndexRandomMSChestKey(int IDReward, TypeChest typeChest) {
  return fmt::format("{}{}{}", StringHelper::INDEX_RANDOM_MINISHIP_CHEST, NameOf(typeChest), IDReward);
}
int GetIndexRandomShipChest(int IDReward, TypeChest typeChest) {
  return Store::GetInt(IndexRandomShipChestKey(IDReward, typeChest));
}
void SetIndexRandomShipChest(int IDReward, TypeChest typeChest, int value) {
  Store::SetInt(IndexRandomShipChestKey(IDReward, typeChest), value);
}
int GetIndexRandomMSChest(int IDReward, TypeChest typeChest) {
  return Store::GetInt(IndexRandomMSChestKey(IDReward, typeChest));
}
void SetIndexRandomMSChest(int IDReward, TypeChest typeChest, int value) {
  Store::SetInt(IndexRandomMSChestKey(IDReward, typeChest), value);
}

int GetDirectLevelUnlocked(int hardValue) { return LevelIn((hardValue == 0 ? kUnlocked : kUnlockedHard).key); }
int GetLevelUnlocked(int hardValue) {
  // The hard track stays at least one level behind the normal one: with normal at 7 and hard at 9
  // the answer is 6. With normal at 0 it is -1, below the first level.
  return std::min(GetDirectLevelUnlocked(hardValue), GetDirectLevelUnlocked(0) - (hardValue != 0));
}
int GetLevelUnlockedModeBoss() { return LevelIn(kUnlockedBoss.key); }

// The current game mode picks the record to raise, so it must be set before the call; in modes
// other than these two nothing is stored.
void SetLevelUnlocked(int value, int hardValue) {
  if (GameUtils::gameMode == GameMode::BOSS_MODE && value > GetLevelUnlockedModeBoss()) kUnlockedBoss.Set(value);
  if (GameUtils::gameMode == GameMode::MISSION && value > GetLevelUnlocked(hardValue)) kUnlocked.Set(value);
}

int GetLevelPlayTime(int level, int hardMode) { return Store::GetInt(PlayTimeKey(level, hardMode)); }
void SetLevelPlayTime(int level, int hardMode, int value) { Store::SetInt(PlayTimeKey(level, hardMode), value); }
int GetBestScore(int level, ModePlay difficulty) { return Store::GetInt(BestScoreKey(level, difficulty)); }
void SetBestScore(int level, ModePlay difficulty, int score) { Store::SetInt(BestScoreKey(level, difficulty), score); }

std::string GetLevelName(int level) {
  // Every sixth level is a boss. Index 4 becomes 5, giving "1-5"; index 5 becomes 6, with no
  // remainder, giving "BOSS 1"; index 6 gives "2-1".
  int zonesDone = (level + 1) / NUM_LEVEL_IN_ZONE, place = (level + 1) % NUM_LEVEL_IN_ZONE;
  return place == 0 ? fmt::format("BOSS {}", zonesDone) : fmt::format("{}-{}", zonesDone + 1, place);
}

void SaveDataEndless(int time, int killEnemys, int wave, int killBoss) {
  // A run that only equals the record leaves it as it is, so the four values always come from the
  // same run.
  if (wave <= kEndlessWaves.Get()) return;
  kEndlessTime.Set(time);
  kEndlessKills.Set(killEnemys);
  kEndlessBosses.Set(killBoss);
  kEndlessWaves.Set(wave);
}

EndlessData GetDataEnless() {
  int waves = kEndlessWaves.Get();
  // Integer division counts full groups of five waves: 14 waves score 2000. The product is a
  // double, so a huge wave count saturates.
  return {kEndlessTime.Get(), kEndlessKills.Get(), kEndlessBosses.Get(), waves, SaturatedInt(waves / 5 * 1000.0)};
}

int GetLevelShowRate() { return kLevelShowRate.Get(); }

void SetLevelShowRate() {
  // The steps are 3, 8, 15 and 20, then every fifth level. A level between two steps moves on to the next one: left
  // where it was, the prompt would come back at every start of the home screen and the map.
  int level = GetLevelUnlocked(0);
  // The comparison is strict, so a player exactly at 8 moves on to 15. Past the steps, level 22
  // gives 27.
  for (int step : {8, 15, 20})
    if (level < step) return kLevelShowRate.Set(step);
  kLevelShowRate.Set(level + 5);
}

std::vector<int> DailySaleHistory() { return PrefsX::GetIntArray(kSaleHistory, -1, 3); }
void SetDailySaleHistory(const std::vector<int>& history) { PrefsX::SetIntArray(kSaleHistory, history); }
bool IsStillOneTimeOffer(const std::string& product) {
  // A product with no record counts as still on offer.
  return Store::GetInt(StringHelper::ONE_TIME_OFFER + product, 1) != 0;
}
void SetOneTimeOffer(const std::string& product, bool still) {
  Store::SetInt(StringHelper::ONE_TIME_OFFER + product, still);
}

bool IsTypeIAPPackALL(TypePack typePack) {
  return typePack == TypePack::SupplyPackAll || typePack == TypePack::RapidEvolutionAll;
}

bool IsContryRick() {
  constexpr std::string_view kLanguages[] = {"French", "English", "Japanese", "Korean", "German", "Arabic"};
  return std::ranges::count(kLanguages, Device::Language());
}

std::optional<DateTime> PremiumStart() { return kPremiumStart.Find(); }

bool HasPrenium() {
  std::optional<DateTime> start = kPremiumStart.Find();
  // The end is exclusive: premium set at any hour of 1 June runs through 30 June and is over at
  // midnight.
  return kIsPremium.Get() && start && Clock::Now() < *start + TimeSpan::FromDays(PRENIUM_TOTAL_DAY);
}

void SetHasPrenium(bool has) {
  kIsPremium.Set(has);
  // The date is written even when premium is switched off, so a start date alone does not prove
  // that premium is active.
  kPremiumStart.Set(Clock::Now().Date());
}

bool IsHasClaimDiamodDailyPremium() {
  // Calendar days are compared, not elapsed hours: after a claim at 23:50 the next one opens at
  // midnight.
  return HasPrenium() && Clock::Now().Date() > kPremiumClaim.Find().value_or(DateTime()).Date();
}

void SetTimeClaimedDiamodPrenium(DateTime time) { kPremiumClaim.Set(time); }

void ResetPremium() {
  // Clearing the flag is enough to end premium, since HasPrenium requires it whatever the dates
  // say.
  kIsPremium.Set(false);
  Store::SetText(kPremiumStart.key, "");
  Store::SetText(kPremiumClaim.key, "");
}

}  // namespace PellwickDataManager
