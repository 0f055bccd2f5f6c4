#pragma once

#include "core/popups/base_box.h"

class OnlineRewardController;

/// One step of the chain. It follows the controller by itself.
class ElementOnlineReward : public Component {
 public:
  Ref<Image> iconReward;
  Ref<Text> numRewardTxt, coolDownText;
  Ref<Button> cliamBtn;
  Ref<Node> claimedObj, canCaimObj, coolDowningObj, cardShipObj, cardRentObj;
  Ref<Node> effectCanCaim;  // glows while the step can be claimed and the box is open

  void Init(Ref<OnlineRewardController> controller, int step);
  /// The box has come in: the glow shows if the step can be claimed.
  void ActiveEffect();
  /// The box is going.
  void DeActiveEffect();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  bool CanClaim() const;

  Ref<OnlineRewardController> controller_;
  int step_ = 0;
  bool isBoxShown_ = false;
};

/// The day's chain of gifts for time in the game.
class OnlineRewardBox : public ShrinkingBox, public PopupAt<OnlineRewardBox, PopupPath::ONLINE_REWARD_BOX> {
 public:
  Ref<Node> contentPool;
  TemplateOf<ElementOnlineReward> elementPrefab;
  Ref<Button> claimButton;

  /// It keeps the first controller that it is given.
  void InitState(Ref<OnlineRewardController> controller);
  void Claim();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnArrived() override;
  void ActionDoOff() override;
  /// A new day's chain.
  void RebuildRows();

  Ref<OnlineRewardController> controller_;
};
