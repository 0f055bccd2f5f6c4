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

  void Init(Ref<OnlineRewardController> controller, int step);

 private:
  void OnLateUpdate() override;

  Ref<OnlineRewardController> controller_;
  int step_ = 0;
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
  void OnLateUpdate() override;

  Ref<OnlineRewardController> controller_;
};
