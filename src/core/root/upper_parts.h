// What the lowest floors ask of parts that stand above them. Each is an interface that a part of a higher floor
// implements; the root fills `instance` as it is made, so that it is there for the whole run.
#pragma once

#include "core/kinds.h"

/// The shop, for the floors below it.
class ShopFront {
 public:
  /// None until the root is made.
  inline static Ref<ShopFront> instance;

  /// Opens the shop on a tab, from any scene.
  virtual void OpenShop(TypeTabShop tab) = 0;
  /// The number of the player's segment, which the shop's offers follow.
  virtual int UserSegment() const = 0;
  /// A product's price in the shop's catalogue, or with `beforeSale` what it cost before its sale. None until the
  /// catalogue is there.
  virtual std::optional<std::string> ProductPrice(std::string_view id, bool beforeSale) const = 0;

  /// `ProductPrice`, and none until the shop is there.
  static std::optional<std::string> PriceOf(std::string_view id, bool beforeSale = false) {
    Ref shop = instance;
    return shop ? shop->ProductPrice(id, beforeSale) : std::nullopt;
  }

 protected:
  ~ShopFront() = default;
};

/// The quests' reminders, which the day's first start schedules.
class QuestReminders {
 public:
  inline static Ref<QuestReminders> instance;

  /// Schedules a reminder for each window that is still ahead today.
  virtual void SendReminders() const = 0;

 protected:
  ~QuestReminders() = default;
};

/// The icons of the item kinds, from the content's tables.
class ItemIcons {
 public:
  inline static Ref<ItemIcons> instance;

  /// None for a kind that has none.
  virtual Ref<Sprite> GetSpriteItem(ItemType kind) const = 0;

 protected:
  ~ItemIcons() = default;
};

/// The shared popup that tells the player what they were given.
class RewardNotice {
 public:
  inline static Ref<RewardNotice> instance;

  /// So many of a kind, with its icon and its name.
  virtual void ShowItemReward(ItemType kind, int amount) = 0;

 protected:
  ~RewardNotice() = default;
};

/// The steps of the run's start that reach the parts of every floor, which the scenes' roots take when they start.
class RunStart {
 public:
  inline static Ref<RunStart> instance;

  /// Takes the loading cover away. True on the very first run, which goes straight into the first level.
  virtual bool FirstInstall() = 0;
  /// What the first run leaves out of its start, on the first menu scene of a run that has not had it.
  virtual void InitLateOnce() = 0;

 protected:
  ~RunStart() = default;
};
