#pragma once

#include "core/kinds.h"

class RewardNotify;
class WheelPrizeMainMenuDatabase;

/// The video before a level that gives a random prize. The remote configuration paces it, and caps it by the day.
class RandomItemVideo : public Component {
 public:
  Ref<WheelPrizeMainMenuDatabase> database;
  Ref<Button> watchVideoRandomItem;
  Ref<Image> iconRewardVideoRandom;  // shows the prizes in turn
  Ref<Node> objNamePlayVideo;        // the caption, which gives way to the time left to wait
  Ref<Text> txtTime;
  Ref<RewardNotify> rewardNotify;

  /// Whether the box has a level to start with the prize.
  void SetOffered(bool offered);
  /// `onPrize` runs once the prize has been granted.
  void Watch(Callback<ItemType> onPrize);

 private:
  void OnEnable() override;
  void OnUpdate() override { ActivePlayWithItem(); }
  void ActivePlayWithItem();
  Routine ShowRandomItemVideo();
  void HandleShowResultSuccess();

  bool isOffered_ = true;
  Callback<ItemType> onPrize_;
};
