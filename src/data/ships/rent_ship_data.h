#pragma once

#include "core/kinds.h"

/// A ship that can be flown for one level by a ticket.
struct ItemRentShip {
  int id = 0;  // in the ship catalogue
  Ref<Sprite> icon;
  int price = 0;     // of one ticket
  float chance = 0;  // its weight in a draw
  ItemType typeMoney = ItemType::Coin;
};

/// A pack's row of tickets. Only a row of `Ship` grants any.
struct RentPlaneTicketItem {
  TypePlane typePlane = TypePlane::Ship;
  int IDPlane = 0, valueTicket = 0;
};

/// The rental table. Its first entry is the ship that everyone owns, and has no weight.
class RentShipData : public Asset {
 public:
  std::vector<ItemRentShip> itemDatas;

  float GetMaxChance() const;
  /// An index drawn by weight.
  int RandomShipSpin() const { return Draw(false); }
  /// The same, passing on to the next entry when the ship drawn is owned.
  int RandomShip() const { return Draw(true); }

 private:
  void Validate(Validator& validator) const override;
  int Draw(bool skipOwned) const;
};
