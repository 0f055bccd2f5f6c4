// A cycle of gifts, one for each day on which the player comes. A missed day does not break it.
#pragma once

#include "core/kinds.h"

class InfinityItemData;

struct DailyLogin {
  NESTED_ENUM(DailyLoginType, Item, Coin, Event);

  DailyLoginType dailyLoginType = DailyLoginType::Coin;
  int itemNum = 0;
  ItemType additionItem = ItemType::None;  // what an Item day gives
  int eventID = 0;                         // which event, or whose cards or tickets
  Ref<Sprite> itemSprite;
  std::string eventDesc;  // a text key, for an Event day
  bool highLight = false;

  /// The ship that an Event day brings, or none.
  Ref<InfinityItemData> EventShip() const;
  /// What it pays in place of a ship that is owned.
  int EventCoins() const;
  void Validate(Validator& validator) const;
};

class DailyLoginDatabase : public Asset {
 public:
  std::vector<DailyLogin> prizeList;

 private:
  void Validate(Validator& validator) const override;
};

/// How much more a day pays from some VIP level on.
struct DayMultiplier {
  float times = 1;
  int levelVip = 0;

  /// Where several levels multiply one day, the highest decides.
  static std::optional<DayMultiplier> Of(int dayIndex);
};

class DailyGiftController : public Component {
 public:
  Ref<DailyLoginDatabase> database;
  Action onClaimed;  // the home screen's: before the quests' page and the tab bar look again

  static bool IsNewDay();
  /// Today's place in the cycle. A cycle that has run out starts again.
  int TodayReward();
  /// Today's gift is still to be claimed.
  bool IsNewReward();
  void Show();
  /// Grants today's gift. False when it has been claimed.
  bool Claim();

 private:
  void ResetDay();
};
