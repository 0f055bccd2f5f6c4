#pragma once

#include "rewards/cells/reward_cell.h"

struct RewardGlobal {
  std::string nameReward;
  ItemType itemType = ItemType::None;
  int amount = 0;
  int idItem = 0;  // the ship or wingman of a card
};

/// One cell of a reward popup's list.
class RewardGlobalItem : public RewardCell {
 public:
  Ref<Image> itemRewardImage;
  Ref<Text> multiRewardText;
  Ref<Node> cardPlane;
  Ref<Image> iconCardPlane;
  std::vector<Ref<Sprite>> lsSpriteType;  // the marks of a card and of a ticket

  /// Fills a container with a cell for each reward, in place of those that it had.
  static void ShowList(const std::vector<RewardGlobal>& rewards, Ref<Node> container,
                       TemplateOf<RewardGlobalItem> prefab);
  void GetView(const RewardGlobal& reward);

 private:
  void Validate(Validator& validator) const override;
};
