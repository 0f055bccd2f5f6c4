#pragma once

#include "menus/map/pre_level/select_item_box.h"

class ChooseModeButton;
class ReqShip_ModeBoss;
class RewardLevel;

/// The box before a level of the campaign, which costs energy, or of boss mode, which costs a ticket.
class LevelBox : public SelectItemBox {
 public:
  Ref<Text> levelText;
  Ref<Node> swarmPicture, bossPicture;  // the swarm's pictures are its children, from left to right
  std::vector<Ref<Node>> campaignOnly;  // rows that boss mode hides
  std::vector<Ref<Node>> starActive;
  std::vector<Ref<ChooseModeButton>> modeButtons;
  Ref<RewardLevel> rewardLevel;
  Ref<Node> objPanelItemSupport;
  Ref<ReqShip_ModeBoss> req_Ship;
  Ref<Node> buttonPlay, lockedHint, enegryIconObj;
  Ref<Text> enegryNeedText;
  Ref<Node> buttonPlaySingle;
  Ref<Text> soloText;
  Ref<Node> targetPlay;  // the tutorial's pointer
  Ref<Node> buttonPlayWithFriend;
  Ref<Text> teamText;

  void OnClickPlayAloneButton();
  /// Looks for a partner to fight the boss with.
  void OnClickPlayWithFriendButton();
  /// What a difficulty button does. A locked difficulty can be looked at, but not started.
  void ChooseMode(ModePlay mode);

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnStart() override;
  void DoAppear() override;
  void ActionDoOff() override;
  void ShowBossPicture();
  bool CheckEntryCost() override;
  void PayEntryCost() override;
  void ShowMission();
  void ShowSwarm();
  void ShowTutorialPointer();
  void ShowBossMode();
  /// 0 for those whose energy has no limit.
  int EnergyCost() const;
};
