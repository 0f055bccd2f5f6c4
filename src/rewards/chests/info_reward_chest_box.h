#pragma once

#include "core/popups/base_box.h"
#include "rewards/chests/reward_chest_element.h"

class RewardChest;

/// What a chest can hold, its price, and a button that buys it.
class InfoRewardChestBox : public SlidingBox, public KeptPopup<InfoRewardChestBox, PopupPath::INFO_REWARD_CHEST> {
 public:
  Ref<Text> nameChest_Txt;
  Optional<Text> detail_Txt;
  Ref<Image> imgChest;
  Ref<Button> btnBuyChest;
  Ref<Text> txtCostChest;
  Ref<Node> contentPool, contentPoolRareReward;  // of the ordinary rows and of the rare ones
  TemplateOf<RewardChestElement> rewardPrefab;
  std::vector<Ref<RewardChestElement>> rewardsPool, rewardsPoolRareReward;

  using SlidingBox::Show;
  Ref<InfoRewardChestBox> Show(TypeChest typeChest, const RewardChest& rewardChest, Action eventBuyChest,
                               const std::string& strCost);
  Ref<RewardChestElement> GetElement() { return TakeFrom(rewardsPool, contentPool); }
  Ref<RewardChestElement> GetElementRareReward() { return TakeFrom(rewardsPoolRareReward, contentPoolRareReward); }

 private:
  Ref<RewardChestElement> TakeFrom(std::vector<Ref<RewardChestElement>>& pool, Ref<Node> parent);
};
