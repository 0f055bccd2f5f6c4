// A product of the shop, and the rows of its contents.
#pragma once

#include "data/select_item_type.h"
#include "data/ships/rent_ship_data.h"

struct ComboPackItem {
  Ref<SelectItemType> items;
  int IDPlane = 0;
  int amount = 0;
  bool isRandomAmount = false;
  int amountMin = 0, amountMax = 0;  // the amount stays below the latter

  /// A random one is drawn anew each time, and kept in `amount`.
  int Amount() { return amount = isRandomAmount ? Random::Range(amountMin, amountMax) : amount; }
};

struct CardPlaneItem {
  TypePlane typePlane = TypePlane::Ship;
  int IDPlane = 0, valueCard = 0;
};

struct ChestIAP {
  TypeChest typeChest = TypeChest::Normal;
  int valueReturn = 0;  // how many
};

struct InfoPackInapp {
  std::vector<ComboPackItem> items;
  std::vector<ComboPackItem> oneTimeOfferItems;  // with the first purchase only
  std::vector<int> shipIds, miniShipIds;
  std::vector<RentPlaneTicketItem> ticketRentshipItems;
  std::vector<CardPlaneItem> cardPlaneItems;
  std::vector<ChestIAP> chests;
  bool isPackCrystalOnly = false;
  int percentBonusSale = 0;  // more crystals during a sale
  // TODO(shop): the product's id, prices, limits and stored purchases, and the FIELDS lists of these records

  bool IsSale() const;
};
