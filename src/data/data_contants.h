#pragma once

#include "core/root/root_parts.h"
#include "core/root/upper_parts.h"
#include "data/info_pack_inapp.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"

class CanonUpgardeDatabase;
class DataGameModeBoss;
class DataLevel;

namespace DataConfig {

/// The kinds that have an icon; a kind's place here is its icon's in `DataResource::listItemShow`.
// clang-format off
inline constexpr ItemType MAP_ID_TO_INDEX_TYPE_ITEM[] = {
    ItemType::Upgrade, ItemType::Diamod, ItemType::Bomb, ItemType::Pow, ItemType::Shield, ItemType::Energy,
    ItemType::Unlimited, ItemType::Coin, ItemType::CardShip_All, ItemType::CardMiniShip_All, ItemType::UniverseKey,
    ItemType::EndlessTicket, ItemType::Box, ItemType::Coins, ItemType::RandomShipCard, ItemType::RandomMSCard,
    ItemType::TreasureKey, ItemType::RandomPremiumShipCard, ItemType::ChestVideo, ItemType::Items,
    ItemType::RandomTicket, ItemType::SpaceShipSupply_Chest, ItemType::WingShipSupply_Chest, ItemType::AllSupply_Chest};
// clang-format on

}  // namespace DataConfig

/// The designers' tables, held by the root for the whole run.
class DataContants : public Component, public ItemIcons {
 public:
  Ref<ShopData> dataShips;
  Ref<BaseDataShips> dataShipsBase;
  Ref<MiniShipData> dataMiniShips;
  Ref<BaseDataMiniShips> dataMiniShipsBase;
  Ref<DataLevel> dataLevels;
  Ref<DataGameModeBoss> dataLevelModeBoss;
  Ref<CanonUpgardeDatabase> canonsUpgrade;

  Ref<AssetPack> assetPackIAP;

  /// None for a kind that has no icon.
  Ref<Sprite> GetSpriteItem(ItemType kind) const override;
  /// None for a pack that has no icon.
  Ref<Sprite> GetSpriteIconPack(TypePack type) const { return assetPackIAP->GetIcon(type); }

 private:
  void Validate(Validator& validator) const override;
};

/// The content's tables of ships, items and rewards.
inline DataContants& Tables() { return *OnRoot<DataContants>::Instance(); }
