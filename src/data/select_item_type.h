#pragma once

#include "core/kinds.h"
#include "core/store/serializable_dictionary.h"

/// A kind of item that is counted, and its stored count.
class SelectItemType : public Asset {
 public:
  int id = 0;  // names the count in the store, so it never changes
  bool watchAdsToUse = false;
  bool premiumUnlock = false;
  int cost = 0;
  Ref<Sprite> sprite;
  ItemType itemType = ItemType::None;
  std::string decription;  // a text key
  int costDiamod = 0;
  int timeHourUnlimited = 0;
  int defaultValue = 0;

  int Amount() const { return std::max(0, Store::GetInt(Key(), defaultValue)); }
  void SetAmount(int amount) const { Store::SetInt(Key(), std::max(0, amount)); }

  // Item types as sets of bits.
  static ItemType SetFlag(ItemType a, ItemType b) { return ItemType(int(a) | int(b)); }
  static ItemType UnsetFlag(ItemType a, ItemType b) { return ItemType(int(a) & ~int(b)); }
  static ItemType ToogleFlag(ItemType a, ItemType b) { return ItemType(int(a) ^ int(b)); }
  static bool HasFlag(ItemType a, ItemType b) { return UnsetFlag(b, a) == ItemType::None; }

 private:
  void Validate(Validator& validator) const override;
  std::string Key() const { return fmt::format("CONSUME_ITEM_{}", id); }
};

/// The kinds that can be had unlimited for a while, with their records.
using ItemUnlimitedDictionary = SerializableDictionary<ItemType, Ref<SelectItemType>>;
