/*
 * Checks that paired tables are equally long, and finds an item's icon by the place of its kind in
 * a fixed list.
 */
#include "data/data_contants.h"

#include "core/root/game_controller.h"
#include "data/level_rewards.h"
#include "data/ships/canon_upgrade_data.h"
#include "data/user_profile.h"

COMPONENT(DataContants, Component, dataShips, dataShipsBase, dataMiniShips, dataMiniShipsBase, dataLevels,
          dataLevelModeBoss, canonsUpgrade, assetPackIAP);

void DataContants::Validate(Validator& validator) const {
  // Only the lengths are compared; rows in a different order would pass.
  validator.Require(dataShips->itemDatas.size() == dataShipsBase->lstBaseShipData.size(), "each ship needs a base row");
  validator.Require(dataMiniShips->miniShipData.size() == dataMiniShipsBase->baseDataMS.size(),
                    "each wingman needs a base row");
}

Ref<Sprite> DataContants::GetSpriteItem(ItemType kind) const {
  const auto& kinds = DataConfig::MAP_ID_TO_INDEX_TYPE_ITEM;
  // A kind that is not listed gives the list's size, and so no icon. Diamod, second in the list,
  // takes icon 1.
  size_t index = std::ranges::find(kinds, kind) - kinds;
  return index < std::size(kinds) ? Wallet().dataResource.listItemShow.at(index) : nullptr;
}
