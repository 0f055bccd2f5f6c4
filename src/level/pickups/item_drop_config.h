#pragma once

#include <vector>

#include "platform/content/enums.h"

ENUM(ItemDropInGame, None, Gem, Bomb, Coin, ChangeShip, PowerMax, Upgrade1, ItemEvent = 10, ChangeShip_1, ChangeShip_2,
     ChangeShip_3, ChangeShip_4, ChangeShip_5, ChangeShip_6, ChangeShip_7, ChangeShip_8, ChangeShip_9, ChangeShip_10,
     WinShip = 100);

/// What an enemy drops as it is hurt: one of `arrItemDrop` at each threshold.
struct ItemDropConfig {
  std::vector<ItemDropInGame> arrItemDrop;
  std::vector<float> arrHealthPercentDropItem;  // fractions of its hit points, falling
  bool isActive = false;
  size_t spawnIndex = 0;  // the next threshold

  /// The drops of the thresholds passed since the last call.
  std::vector<ItemDropInGame> GetSpawnItem(float currentHealthPercent);
};
