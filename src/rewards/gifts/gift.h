#pragma once

#include "core/kinds.h"

/// What a gift comes to once its random parts are drawn: an item, or cards or tickets of one craft.
struct Gift {
  ItemType kind = ItemType::None;
  int id = 0;  // of the ship or wingman, for CardShip, CardMiniShip and CardRentShip

  static bool IsCard(ItemType kind);
  static bool IsTicket(ItemType kind);
  /// Turns a random kind into a certain one. Any other stays as it is.
  static Gift Draw(ItemType kind, int id);

  Ref<Sprite> Icon() const;
  /// Translated: "Bomb", or the craft's name and "Card" or "Ticket".
  std::string Name() const;
  /// Adds it to the wallet and shows it in the reward popup. `action` names it for analytics.
  void Grant(int amount, const std::string& action) const;
};
