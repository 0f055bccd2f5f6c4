#pragma once

#include "core/popups/base_box.h"

class DailyGiftController;
struct DailyLogin;

/// One day of the cycle.
class DailyItem : public Component {
 public:
  Ref<Text> itemNumText, textVIP, dayCountText;  // the VIP text's parent is its tag
  Ref<Image> itemImage;
  Ref<Node> tickImage, highlightImage, hightLightBG, objCard, objTicket, objDisable;
  Ref<Button> btnGet;

  void Init(const DailyLogin& day, int dayIndex);
  void ShowState(bool isClaimed, bool isWaiting);
  void PlayRewardEffect();
};

/// Shows the cycle. Closing it, in whatever way, claims today's gift.
class DailyGiftPanel : public BaseBox, public PopupAt<DailyGiftPanel, PopupPath::DAILY_BOX> {
 public:
  TemplateOf<DailyItem> dailyItemPrefab;
  Ref<Node> itemContainer;
  Ref<ScrollView> scrollRect;
  Ref<Button> buttonGet;
  Ref<Text> textGet;
  Color color_ac = kWhite, color_dis = kWhite;  // of that text
  Ref<AudioClip> rewardSound;
  float timeDoff = 0.7f;  // real seconds to slide in or out

  void InitState(Ref<DailyGiftController> gifts);

 private:
  void DoAppear() override;
  void ActionDoOff() override;
  void UpdateUI();
  void ScrollToToday();
  Routine WatchForNewDay();

  Ref<DailyGiftController> gifts_;
  std::vector<Ref<DailyItem>> dailyItems_;
};
