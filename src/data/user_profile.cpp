/*
 * Moves amounts in and out of the player's purses and answers questions about progress.
 * AddValueItem sends each kind to its purse: counted kinds go through RecordOf and AddCounted,
 * coins and energy live in PellwickDataManager, and cards, rentals and difficulty marks sit under
 * keys built by the helpers below. A change is stored before counters, listeners and events hear
 * of it, so that whoever reads back finds the new balance. Whether a ship or wingman is unlocked
 * is left to its own record.
 */
#include "data/user_profile.h"

#include <set>

#include "core/events/event_dispatcher.h"
#include "core/events/home_messages.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"

FIELDS(DataResource, listItemShow);
COMPONENT(UserProfile, Component, dataShip, dataRentShip, countedItems, itemUnlimitedTime, dataResource);

namespace {

namespace Data = PellwickDataManager;

// Reading and writing share these builders. A changed format would lose sight of what players have
// already stored.
std::string ShipCardKey(int id) { return fmt::format("{}{}", StringHelper::CARD_SHIP, id); }
std::string WingmanCardKey(int id) { return fmt::format("{}{}", StringHelper::CARD_MINI_SHIP, id); }
std::string RentKey(int id) { return fmt::format("{}{}", StringHelper::NUM_SHIP_RENT, id); }
std::string ModeKey(int level) { return fmt::format("{}{}", StringHelper::MODE_PLAY, level); }
// Difficulty Easy on level 3 gives "Easy Level: 3". The key names no game mode, which is why
// SetModeClear_ModeGame checks the mode before it writes.
std::string ClearKey(int level, int difficulty) {
  return fmt::format("{} Level: {}", NameOf(ModePlay(difficulty)), level);
}

/// The counters on screen know a kind by the same name. Endless tickets have none.
void TellCounters(ItemType kind) {
  using Message = HomeMessages::UpdateValueUI;
  if (auto type = ParseEnum<Message::TypeItem>(NameOf(kind))) GameUtils::RaiseMessage(Message{*type});
}

}  // namespace

void UserProfile::Validate(Validator& validator) const {
  std::set<int> ids;
  // The insert reports false for an id that is already in the set, so the later of two equal items
  // is the one named.
  for (Ref item : countedItems) validator.Require(ids.insert(item->id).second, item->Path() + " has another item's id");
  validator.Require(dataResource.listItemShow.size() == std::size(DataConfig::MAP_ID_TO_INDEX_TYPE_ITEM),
                    "needs one icon for each kind that has one");
}

void UserProfile::AddValueItem(ItemType kind, int value, const std::string& action) {
  if (kind == ItemType::Coin) return AddCoin(value, action);
  if (kind == ItemType::Energy) return AddEnergy(value);
  if (kind == ItemType::Diamod) {
    AddDiamod(value, action);
    return EventDispatcher::PostEvent(EventID::DIAMOD_CHANGE);
  }
  // Kinds that reach this point change without a purse report, except for treasure keys gained.
  // Spending a key, with a negative value, is not reported.
  AddCounted(kind, value);
  if (kind == ItemType::TreasureKey && value > 0) {
    purseChanged({kind, value, action});
    EventDispatcher::PostEvent(EventID::INIT_STATE_QUEST);
  }
}

void UserProfile::AddCounted(ItemType kind, int value) {
  Ref record = RecordOf(kind);
  if (!record) return;
  // The sum is made in double because two ints can overflow: 2,000,000,000 + 500,000,000 does not
  // fit an int, but a double holds it exactly until SaturatedInt brings it back into range.
  record->SetAmount(SaturatedInt(static_cast<double>(record->Amount()) + value));
  TellCounters(kind);
}

void UserProfile::AddCoin(int value, const std::string& action) {
  Data::Coin.Add(value);
  GameUtils::RaiseMessage(HomeMessages::GoldMessage());
  TellCounters(ItemType::Coin);
  purseChanged({ItemType::Coin, value, action});
}

void UserProfile::AddDiamod(int value, const std::string& action) {
  AddCounted(ItemType::Diamod, value);
  purseChanged({ItemType::Diamod, value, action});
  EventDispatcher::PostEvent(EventID::DIAMOD_CHANGE);
}

void UserProfile::AddEnergy(int value) {
  Data::RegenCurrent.Add(value);
  EventDispatcher::PostEvent(EventID::ENERGY_CHANGE);
}

void UserProfile::AddCardShip(int id, int value) { AddToStored(ShipCardKey(id), value); }
void UserProfile::AddCardMiniShip(int id, int value) { AddToStored(WingmanCardKey(id), value); }
void UserProfile::AddShipRent(int id, int value) { AddToStored(RentKey(id), value); }
// Replaces the stored count, where AddShipRent adds to it.
void UserProfile::SetMumShipRent(int id, int count) { Store::SetInt(RentKey(id), count); }

// Null is a normal answer: AddCounted then changes nothing and GetValueItem gives 0. If two items
// shared a kind, the first in the list would answer.
Ref<SelectItemType> UserProfile::RecordOf(ItemType kind) const {
  auto found = std::ranges::find_if(countedItems, [&](Ref<SelectItemType> item) { return item->itemType == kind; });
  return found == countedItems.end() ? nullptr : *found;
}

int UserProfile::GetValueItem(ItemType kind) const {
  if (kind == ItemType::Coin) return GetCoin();
  Ref record = RecordOf(kind);
  return record ? record->Amount() : 0;
}

int UserProfile::GetCoin() const { return Data::Coin.Get(); }
int UserProfile::GetEnergy() const { return Data::RegenCurrent.Get(); }
int UserProfile::GetEnergyMax() const { return Data::RegenMax(); }
int UserProfile::GetCardShip(int id) const { return Store::GetInt(ShipCardKey(id)); }
int UserProfile::GetCardMiniShip(int id) const { return Store::GetInt(WingmanCardKey(id)); }
int UserProfile::GetMumShipRent(int id) const { return Store::GetInt(RentKey(id)); }

int UserProfile::GetTimeUnlimited(ItemType kind) const {
  // Find guards At, so a kind without an entry gives 0 hours.
  return itemUnlimitedTime.Find(kind) ? itemUnlimitedTime.At(kind)->timeHourUnlimited : 0;
}

std::string UserProfile::GetKeyNameItem(ItemType kind) {
  using enum ItemType;
  switch (kind) {
    case Upgrade:
    case Max:
    case UpTo5:
      return "s_Upgrade";
    case Diamod:
      return "s_y_Crystals_Uper";
    case Bomb:
      return "s_Bomb";
    case ShipSelect:
      return "s_???";
    case Pow:
      return "s_Pow";
    case Shield:
      return "s_Shield";
    case Energy:
      return "s_Energy";
    case CardShip_All:
      return "s_SSCard";
    case CardMiniShip_All:
      return "s_WSCard";
    case UniverseKey:
      return "s_UniverseKey";
    case EndlessTicket:
      return "s_EndlessTicket";
    case Box:
      return "s_Box";
    case RandomShipCard:
      return "s_RandomSSCard";
    case RandomMSCard:
      return "s_RandomMSCard";
    case RandomCard:
      return "s_RandomCard";
    case RandomTicket:
    case RandomCardRentShip:
      return "s_RandomTicket";
    case TreasureKey:
      return "s_TreasureKey";
    case RandomPremiumShipCard:
      return "s_RandomPremiumSSCard";
    case RandomPremiumMSCard:
      return "s_RandomPremiumMSCard";
    // Coins get their key here, and so does every kind without a case above: a new kind is
    // labelled as coins until it has its own case.
    default:
      return "s_Coin";
  }
}

int UserProfile::GetLevelUnlocked(int hardValue) const { return Data::GetLevelUnlocked(hardValue); }
int UserProfile::GetLevelUnlockedModeBoss() const { return Data::GetLevelUnlockedModeBoss(); }
void UserProfile::SetLevelUnlocked(int value, int hardValue) { Data::SetLevelUnlocked(value, hardValue); }

ModePlay UserProfile::GetModeUnlock(int level) const {
  ModePlay mode{Store::GetInt(ModeKey(level))};
  // The stored number is cast without a check, so one outside the range reads as Easy. The star
  // totals rely on this to keep stray values out of their sums.
  return mode >= ModePlay::Easy && mode <= ModePlay::PassAll ? mode : ModePlay::Easy;
}

ModePlay UserProfile::GetModeUnlock_ModeGame(int level, GameMode gameMode) const {
  // The game mode's name goes in front, so a level keeps a separate value for each game mode,
  // apart from the campaign's. The range ends at HardSuperPlus here, not at PassAll.
  ModePlay mode{Store::GetInt(NameOf(gameMode) + ModeKey(level))};
  return mode >= ModePlay::Easy && mode <= ModePlay::HardSuperPlus ? mode : ModePlay::Easy;
}

// Stored as given; the range is checked in GetModeUnlock, on reading.
void UserProfile::SetModeUnlock(int level, int mode) { Store::SetInt(ModeKey(level), mode); }

void UserProfile::SetModeUnlock_ModeGame(int level, int mode, GameMode gameMode) {
  Store::SetInt(NameOf(gameMode) + ModeKey(level), mode);
}

int UserProfile::GetModeClear_ModeGame(int level, int difficulty) const {
  return Store::GetInt(ClearKey(level, difficulty));
}

void UserProfile::SetModeClear_ModeGame(int level, int difficulty) {
  // Without this check, a campaign win would mark the boss level of the same number as cleared,
  // since both would build the same key.
  if (GameUtils::gameMode == GameMode::BOSS_MODE) Store::SetInt(ClearKey(level, difficulty), 1);
}

bool UserProfile::CheckClearLevel_ModeBoss(int level) const {
  // All three difficulties need their mark: with 1 and 2 cleared but not 3, the level does not
  // count as cleared.
  return std::ranges::all_of(std::array{1, 2, 3}, [&](int mode) { return GetModeClear_ModeGame(level, mode) == 1; });
}

void UserProfile::ClearDataModePlay_ModeBoss(int level) {
  // These are the difficulties that CheckClearLevel_ModeBoss asks for, so the two lists have to
  // change together.
  for (int difficulty : {1, 2, 3}) Store::Delete(ClearKey(level, difficulty));
}

int UserProfile::GetTotalStar_Mission() const {
  int stars = 0;
  // A level is worth its open mode's number less 1, so two levels at modes 2 and 3 give 1 + 2 = 3
  // stars. Levels count from 0, up to but not including the unlocked count.
  for (int level = 0; level < GetLevelUnlocked(0); ++level) stars += static_cast<int>(GetModeUnlock(level)) - 1;
  return stars;
}

int UserProfile::GetTotalStar_ModeBoss() const {
  int stars = 0;
  for (int level = 0; level < GetLevelUnlockedModeBoss(); ++level) {
    // Reads the boss mode's own keys, so campaign progress adds nothing here.
    stars += static_cast<int>(GetModeUnlock_ModeGame(level, GameMode::BOSS_MODE)) - 1;
  }
  return stars;
}

bool UserProfile::IsShipUnlock(int id) const {
  // An id outside the catalogue finds no ship and counts as locked.
  Ref ship = dataShip->FindShip(id);
  return ship && ship->IsUnLocked();
}

std::vector<int> UserProfile::ShipsWhere(bool unlocked) const {
  std::vector<int> ids;
  for (Ref ship : dataShip->itemDatas) {
    // Asking is not a pure read: a ship that comes with a level is stored as bought the first time
    // its level is found cleared, so building either list can write to the store.
    if (ship->IsUnLocked() == unlocked) ids.push_back(ship->ID);
  }
  return ids;
}

bool UserProfile::IsMiniShipUnlock(int id) const {
  Ref wingman = Tables().dataMiniShips->FindMiniShip(id);
  return wingman && wingman->IsUnLocked();
}

std::vector<int> UserProfile::WingmenWhere(bool unlocked) const {
  std::vector<int> ids;
  // Wingmen come from the shared tables, whereas ships come from the profile's own `dataShip`.
  for (Ref wingman : Tables().dataMiniShips->miniShipData) {
    if (wingman->IsUnLocked() == unlocked) ids.push_back(wingman->ID);
  }
  return ids;
}
