#pragma once

#include "rewards/cells/reward_cell.h"

/// The end view that a video chest's cell stands on: it shows the chest's video, and adds the coins that the chest
/// brings besides its crystals. The level's win view is one.
class VideoChestHost {
 public:
  /// `opened` runs once the video has been watched.
  virtual void OpenChestVideo(Action opened) = 0;
  /// Grants a reward, and puts it at the head of the list.
  virtual void AddRewardWinGame(ItemType kind, int value, int IDPlane) = 0;

 protected:
  ~VideoChestHost() = default;
};

/// One cell of a level's rewards. A box or a video chest opens in its place; hiding the cell stops that.
class RewardLevelElement : public RewardCell {
 public:
  /// What a cell says of its reward.
  enum class State {
    Offered,   // it is to be had
    Rewarded,  // it was received before: a tick
    Received,  // it is received now: a box opens by itself
    Missed,    // it was not won: a padlock in place of the amount
  };

  Ref<Image> iconReward_Img;
  Ref<Text> valueReward_Txt;
  Ref<Node> cardShipObj, rentShipObj, rewardDoneObj, unReceived;
  Ref<Button> openRewardBtn;
  Ref<Node> objEffectOpen;
  Ref<SkeletonImage> boxChest;  // a box is drawn as the chest that opens, in place of its icon
  float timeScaleBox = 0.125f;  // seconds for each half of the endless box's pop

  void Init(ItemType typeItem, int valueReward, State state = State::Offered, int IDPlane = 0);
  /// With a range of amounts.
  void InitChoose(ItemType typeItem, int valueStart, int valueEnd, State state = State::Offered, int IDPlane = 0);

  /// A video chest's video has been watched.
  void OpenBoxVideo() { Start(OpenVideoChest()); }
  void OpenBoxEndless() { Start(BoxEndlessActive()); }

 private:
  void OnCreate() override;
  Routine OpenBox();
  Routine OpenVideoChest();
  Routine BoxEndlessActive();
  Routine Rattle();
  void Sparkle();
};
