// The popups of the two weekly recharge events: a row for each recharge day or milestone with its rewards and one of
// three buttons ("reach" while the goal is ahead, "receive" once it can be claimed, "received" after), and the time
// to the end of the week.
#pragma once

#include "core/events/event_dispatcher.h"
#include "core/popups/base_box.h"
#include "shop/events/recharge_events.h"

/// One reward slot of a row.
struct RewardItem {
  Ref<Node> obj;
  Ref<Image> icon;
  Ref<Text> txtAmount;
  Ref<Node> cardPlane;
  Ref<Rect> rectCountReward;  // the amount's label, which moves down and widens for three digits
  Ref<Text> txtTitle;
};

/// What the rows of both events share.
class RechargeItem : public Component {
 public:
  int len = 0;
  Ref<Button> btnReach, btnReceive, btnReceived;
  Ref<Text> txtTitle;
  std::vector<RewardItem> lsRewardItemUi;  // the first four rewards show

  /// "Reach" opens the shop's crystals, where money packs are taken.
  void OnclickReach();

 protected:
  void ShowRewards(const std::vector<RewardGlobal>& rewards);
  /// Shows the one button of the row's state.
  void ShowButton(Ref<Button> shown);
  /// Pays the rewards and shows the row as claimed.
  void Claim(const std::vector<RewardGlobal>& rewards, const std::string& action, EventID changed);

 private:
  void Validate(Validator& validator) const override;
};

class DailyIapItem : public RechargeItem {
 public:
  DailyIap dailyIap;

  void Init(const DailyIap& item);
  void GetPriceView();
  void OnclickClaim();
};

class QuestInappItem : public RechargeItem {
 public:
  QuestInapp questIap;
  double price = 0;  // the amount shown
  bool isGetPriceDone = false;

  void Init(const QuestInapp& item);
  double GetPrice() const { return questIap.mission.amountRequirement; }
  /// The row as the week leaves it: "receive" once the amount is reached, "received" once claimed.
  void GetPriceView();
  void OnclickClaim();
};

/// What the popups of both events share: the countdown, the week's reset and the scroll to the row to look at.
class RechargePanel : public ShrinkingBox {
 public:
  Ref<Node> content;  // the rows' parent
  Ref<Text> txtTimeReset;
  Ref<ScrollView> scroll;
  int64_t timeLeftDay = 0;  // whole seconds to the end of the week
  double timer = 0;
  bool isInited = false;

  /// Opens or refreshes it; an ended week is reset first.
  void Init();
  void InitState();

 protected:
  virtual const RechargeDatabase& Database() const = 0;
  /// The event that says that its rows may have changed.
  virtual EventID Changed() const = 0;
  virtual void CreateRows() = 0;
  /// Each row's button, as the week leaves it.
  virtual void RefreshRows() = 0;
  void ShowCountdown();

 private:
  void OnUpdate() override;

  DateTime weekEnd_;  // that the countdown runs to
};

class DailyIapPanel : public RechargePanel, public KeptPopup<DailyIapPanel, PopupPath::DAILY_IAP_PANEL> {
 public:
  Ref<::DailyIapDatabase> dailyIapDatabase;
  TemplateOf<DailyIapItem> dailyIapItem;
  std::vector<Ref<DailyIapItem>> itemList;

 private:
  const RechargeDatabase& Database() const override { return *dailyIapDatabase; }
  EventID Changed() const override { return EventID::NOTIFY_DAILYIAP_EVENT; }
  void CreateRows() override;
  void RefreshRows() override;
};

class QuestInappPanel : public RechargePanel, public KeptPopup<QuestInappPanel, PopupPath::QUEST_IAP_PANEL> {
 public:
  Ref<::QuestInappDatabase> questInappDatabase;
  TemplateOf<QuestInappItem> questInappItem;
  Ref<Text> txtAmountMoney;
  std::vector<Ref<QuestInappItem>> itemList;
  bool isInitIAP = false;

 private:
  const RechargeDatabase& Database() const override { return *questInappDatabase; }
  EventID Changed() const override { return EventID::NOTIFY_QUESTIAP_EVENT; }
  void CreateRows() override;
  void RefreshRows() override;
  void ShowAmountMoney();
};
