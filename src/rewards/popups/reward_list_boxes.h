// The popups that list what a gift or a pack gave.
#pragma once

#include "core/popups/base_box.h"
#include "rewards/cells/element_recever_iap.h"
#include "rewards/cells/reward_global_item.h"

struct InfoPackInapp;

class RewardListBox : public ShrinkingBox {
 public:
  Ref<Node> contentPool;
  Action moreActionOff;  // once, as closing starts

 protected:
  void ActionDoOff() override;
};

class RewardGiftBox : public RewardListBox, public PopupAt<RewardGiftBox, PopupPath::RECEVER_GIFT> {
 public:
  TemplateOf<RewardGlobalItem> rewardPrefab;
  Optional<Text> titleReward, messageReward;

  Ref<RewardGiftBox> ShowComboReward(const std::string& title, const std::string& message,
                                     const std::vector<RewardGlobal>& lsReward);
};

/// A pack's contents, with the counted items of one kind added up. Showing random cards grants them.
class RewardIAPBox : public RewardListBox, public PopupAt<RewardIAPBox, PopupPath::RECEVER_IAP> {
 public:
  TemplateOf<ElementReceverIAP> rewardPrefab;

  using BaseBox::Show;
  Ref<RewardIAPBox> Show(const InfoPackInapp& iapReward, bool isHasOneTimeOffer);
};

/// Lists a pack's contents in cells, as `RewardIAPBox` does.
void ShowPackContents(const InfoPackInapp& iapReward, bool isHasOneTimeOffer, Ref<Node> contentPool,
                      TemplateOf<ElementReceverIAP> rewardPrefab);

/// The gift for the first visit to the shop. `Show` grants it; claiming only celebrates it.
class RewardFirstTimeOpenShopBox : public RewardListBox {
 public:
  static constexpr int valueCoin = 10000, valueCrystal = 100;

  TemplateOf<ElementReceverIAP> rewardPrefab;
  Ref<Button> claim_Btn;

  static Ref<RewardFirstTimeOpenShopBox> Setup() {
    return ShowPopup<RewardFirstTimeOpenShopBox>(PopupPath::REWARD_FIRST_TIME_OPEN_SHOP);
  }
  void Show() override;
  void Claim();

 private:
  void OnCreate() override;
  void ActionDoOff() override;

  bool isClaimed_ = false;
};
