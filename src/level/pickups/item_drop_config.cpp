/*
 * Turns falling health into drops, with one random pick for each threshold reached.
 */
#include "level/pickups/item_drop_config.h"

#include "platform/engine.h"

FIELDS(ItemDropConfig, arrItemDrop, arrHealthPercentDropItem);

std::vector<ItemDropInGame> ItemDropConfig::GetSpawnItem(float currentHealthPercent) {
  constexpr size_t kMostAtOnce = 15;
  std::vector<ItemDropInGame> drops;
  if (!isActive || arrItemDrop.empty()) return drops;
  // With thresholds 0.8, 0.5 and 0.2, a first hit down to 0.4 gives two drops. Those beyond the
  // cap wait for the next call.
  while (drops.size() < kMostAtOnce && spawnIndex < arrHealthPercentDropItem.size() &&
         currentHealthPercent <= arrHealthPercentDropItem[spawnIndex]) {
    ++spawnIndex;
    drops.push_back(Random::Pick(arrItemDrop));
  }
  return drops;
}
