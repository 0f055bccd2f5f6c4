#pragma once

#include "core/popups/base_box.h"
#include "rewards/chests/chest_controller.h"
#include "rewards/chests/reward_chest_element.h"

/// Opens chests before the player's eyes: the chest comes in, each touch brings the next card, and a grid shows them
/// all at the end. It also plays a queue of chests, one after the other. Its tweens ignore the time scale.
/// The chest is a skeleton of each kind's own, which lands, opens its lid as the first card comes out, and flashes for
/// each card after.
class ViewShowRewardChest : public BaseBox, public KeptPopup<ViewShowRewardChest, PopupPath::SHOW_REWARD_CHEST_BOX> {
 public:
  Ref<Node> content;
  TypeChest typeChestShow = TypeChest::Normal;
  Ref<Button> clickShow_Btn, showAll_Btn;  // the first covers the screen
  Ref<Text> numChestOpen_Txt;
  Ref<SkeletonData> iconChestNormal, iconChestEpic, iconChestLegend;
  Ref<Group> cardShowGruop;  // the big card
  Ref<Image> iconItem;
  Ref<Node> isCardObj;
  Ref<Text> valueReward;
  Ref<Node> isTicketObj;
  Ref<SkeletonImage> chestObj_Img;
  Ref<Node> youGotObj;
  Ref<Text> rewardLeft_Txt;
  Ref<Node> contentPool;
  TemplateOf<RewardChestElement> rewardPrefab;
  Ref<Node> rewardsContent;
  Ref<Group> groupRewardsEnd;
  Optional<SkeletonData> spriteChestNormal, spriteChestSuper;  // the second is the universe chest

  // Taken once, as it is made.
  float remberChestLocalPosY = 0;
  Vec3 remberLocalPosCardShow{0}, remberScaleCardShow{1}, remmerLocalPosRewardsContent{0};

  int numReward = 0, totalNumReward = 0;
  bool chestIsOpening = false, isShowCard = false;
  std::vector<RewardChestInfo> rewards;
  int numTouch = 0;
  Action moreActionOff;  // once the view closes
  std::vector<OpenChests> chests;
  int indexCurrentChestOpen = 0;

  void Init();
  using BaseBox::Show;
  void Show(const std::vector<RewardChestInfo>& results, TypeChest typeChest, Action moreActionOff);
  void ShowChests(const std::vector<OpenChests>& queue, Action moreActionOff);
  void OpenChestByTouch();
  void ShowAllHandle();
  void SummaryReward();
  void InitCardShow(const RewardChestInfo& reward);
  Ref<RewardChestElement> GetElement() { return TakeCell(contentPool, rewardPrefab); }
  void DoAppear() override {}
  void PlayAnimChest(TypeChest, const std::string&, bool) {}

 private:
  void OnCreate() override { Init(); }
  void OnDisable() override;
  /// The next card, or the summary after the last.
  void OpenChestByTouchHandle();
  Routine Intro();
  Routine Summary();
  void FlyCardIn();
  void Hop(float height, float seconds);
  /// The chest's own animation on track 0, then the one it goes on with.
  void PlayChest(const std::string& name, const std::string& then);
  bool ChestIsOpen();
  void ShowCounter();
  void StopWaiting();

  bool isInited_ = false;
};
