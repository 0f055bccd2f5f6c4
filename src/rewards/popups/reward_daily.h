// These only show a reward: the caller has granted it.
#pragma once

#include "core/popups/base_box.h"
#include "rewards/cells/reward_global_item.h"

class RewardLevelElement;

/// The popup that tells of a gift: one item, a list, a pack on sale to claim, or a box that opens.
class RewardDaily : public BaseBox, public PopupAt<RewardDaily, PopupPath::REWARD_BOX> {
 public:
  static constexpr int kNoCard = -1;

  Ref<Node> contentTrans, glowTrans;
  Ref<Text> nameRewardText;
  // One item.
  Ref<Node> rewardTypeItem;
  Ref<Image> itemRewardImage;
  Ref<Text> multiRewardText;
  Ref<Node> unlockedObj;
  Optional<Image> imgGround, imgBoder, imgTicket;  // what dresses it as a card
  Optional<Node> ticketRentShip;
  std::vector<Ref<Sprite>> lsSpriteType;  // by `indexCardPlane`
  // A list.
  Ref<Node> rewardGroup, content;
  TemplateOf<RewardGlobalItem> rewardItemPrefab;
  // A pack.
  Ref<Node> packSaleObj;
  Ref<Image> iconPackImg;
  Ref<Button> claimSaleBtn;
  // A box.
  Ref<Node> rewardTypeEvent;
  Ref<RewardLevelElement> rewardEvent;

  bool isPackSale = false;
  Action moreActionOff;  // once, as closing starts

  /// With neither `isTypeItem` nor `isPackSale`, it shows the box. An amount of 0 is not written.
  Ref<RewardDaily> ShowItemReward(Ref<Sprite> icon, const std::string& description, int valueResult,
                                  bool isTypeItem = true, int indexCardPlane = kNoCard, bool isPackSale = false,
                                  bool isUnlocked = false);
  void ShowComboReward(const std::string& title, const std::vector<RewardGlobal>& lsReward);

 private:
  void OnCreate() override;
  void ActionDoOff() override { std::exchange(moreActionOff, nullptr)(); }
  /// Shows one of the four layouts.
  void InitState(Ref<Node> layout, const std::string& name);
};

/// Its twin, with a template of its own.
class RewardDailyCrystal : public RewardDaily {
 public:
  static Ref<RewardDailyCrystal> Setup() { return ShowPopup<RewardDailyCrystal>(PopupPath::REWARD_BOX_CRYSTAL); }
};

/// The same notice of one item, inside another panel. Show its object first; a tap anywhere hides it.
class RewardNotify : public Component {
 public:
  Ref<Node> contentTrans, glowTrans;
  Ref<Image> itemRewardImage;
  Ref<Text> nameRewardText, multiRewardText;
  Ref<Button> turnOffPanelButton;
  Optional<Image> bgRewardImage;
  Optional<Node> bgObj, cardPlane;
  Ref<Image> typeRewardImage;
  std::vector<Ref<Sprite>> lsSpriteType;  // by `typeCardPlane`

  void InitState(Ref<Sprite> item, const std::string& name, int multi, bool isBG, int typeCardPlane);

 private:
  void OnCreate() override;
  void TurnOff();
};
