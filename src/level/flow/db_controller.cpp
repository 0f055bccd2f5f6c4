/*
 * Answers the level flow's questions about levels, bosses and ships from the databases. `Init`
 * comes first, as it publishes the instance and loads the ship data. Level rows are found through
 * `GetLevelData`, so the handling of an index outside the table is decided there alone.
 */
#include "level/flow/db_controller.h"

#include "core/root/game_controller.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "menus/map/try_ship.h"

COMPONENT(DBController, Component, LevelDB, ShipDB, EndlessDB, levelFactor);
COMPONENT(LevelDatabaseManager, Component, levels);

void DBController::Init() {
  Instance = this;
  PlayerPredict::SetData(levelFactor);
  ShipDB->LoadShopData();
  // Needs the ship data loaded above. The exchange leaves -1 behind, so a chosen trial ship is
  // used for one `Init` only.
  shipOnTrial = ShipDB->FindShip(std::exchange(TryShipPanel::ID_ShipInTry, -1));
}

const Level* DBController::GetLevelData(int index) const {
  int last = static_cast<int>(LevelDB->listLevel.size()) - 1;
  int clamped = std::clamp(index, 0, last);
  // With 10 rows, index 12 gives the last row in normal play, but none in the test scene.
  return clamped != index && Root().isTestLevel ? nullptr : &LevelDB->listLevel[clamped];
}

int DBController::RowIndex(int index) const {
  const Level* row = GetLevelData(index);
  // Rows lie side by side in the vector, so the pointer difference is the clamped index.
  return row ? static_cast<int>(row - LevelDB->listLevel.data()) : index;
}

Template DBController::GetLevelByIndex(int index) const {
  // The test scene can also play a level that is not in the campaign, which goes by its number.
  const Level* row = GetLevelData(index);
  return Template::LoadResource(row ? row->ResourcePath()
                                    : Level{.LevelName = std::to_string(index + 1)}.ResourcePath());
}

Template DBController::GetBossModeLevel(int index) const {
  return Template::LoadResource(BossModeLevelPath(RowIndex(index)));
}

Template DBController::GetBossByZone(int zone, bool isMiniBoss) {
  // Zone 0 shares the bosses of zone 1.
  return Template::LoadResource(
      fmt::format("Veldspur/Prefabs/Boss_new/{}{}", isMiniBoss ? "MiniBoss" : "Boss", zone == 0 ? 1 : zone));
}

int DBController::getHardLevelByLevelIndex(int index) {
  constexpr std::array kFirstLevelOfStep = {2, 3, 5, 7, 8, 10, 14};
  // Counts the steps that begin at or below the index: 1 gives 0, 5 gives 3, and 14 or more gives
  // 7. The array must stay sorted.
  return static_cast<int>(std::ranges::upper_bound(kFirstLevelOfStep, index) - kFirstLevelOfStep.begin());
}

const std::vector<Ref<InfinityItemData>>& DBController::ShipUnlocked() { return ShipDB->itemDatas; }

Ref<InfinityItemData> DBController::GetShipByID(int id) const { return ShipDB->FindShip(id); }

int DBController::GetShipNumber() const { return static_cast<int>(ShipDB->itemDatas.size()); }

Ref<InfinityItemData> DBController::GetRandomShip() const { return GetShipByID(Random::Range(0, GetShipNumber())); }

Ref<InfinityItemData> DBController::GetUnlockShip(int level) const {
  int open = static_cast<int>(Wallet().GetModeUnlock(level));
  for (Ref<InfinityItemData> ship : ShipDB->itemDatas) {
    bool isEarned = ship->buyType == InfinityItemData::BuyType::LEVEL ||
                    ship->buyType == InfinityItemData::BuyType::LEVEL_AND_MONEY;
    // `levelUnlock` counts from 1 and `level` from 0. The progress must match exactly: a ship
    // whose mode has value 0 is found at progress 1, and no longer at 2.
    if (isEarned && !ship->checkBuy() && ship->levelUnlock == level + 1 &&
        static_cast<int>(ship->modePlayUnLock) + 1 == open) {
      return ship;
    }
  }
  return nullptr;
}
