// The home screen's three video offers: cards, coins and crystals for a video, each with its own pause between two
// videos and its own cap a day, from the remote configuration.
#pragma once

#include "rewards/cells/reward_global_item.h"

class EventItem;

ENUM(TypeVideoPack, VideoCard, VideoCoin, VideoCrystal);

/// One offer, on the events page's row that shows it.
class ItemVideoPack : public Component {
 public:
  Ref<EventItem> eventItem;
  TypeVideoPack typeVideoPack = TypeVideoPack::VideoCard;
  std::vector<RewardGlobal> rewardPacks;  // what one video grants

  /// A count of a day before today starts again from 0.
  void ResetDay();
  void Init();
  void OnClickVideo() { WatchVideoPack(); }
  void WatchVideoPack();
  std::string GetPlaceVideo() const;
  void HandleWatchVideoSuccess();
  /// A video can be watched now.
  bool CheckNotify() const;

  int Count() const;
  DateTime LastWatch() const;

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override;
  /// Once a second while the row shows, from now.
  void KeepFresh();
  Routine Refresh();
  /// The row as the count and the pause leave it.
  void ShowState();
  void ShowLimit();
  /// [seconds between two videos, most a day]
  const std::vector<int>& Config() const;
  std::string Key(std::string_view prefix) const;

  Task refreshing_;
};

/// Starts the offers, and tells whether any has a video to watch.
class VideoPackController : public Component {
 public:
  std::vector<Ref<ItemVideoPack>> lsEventItem;

  void Init();
  bool CheckNotify() const;
};
