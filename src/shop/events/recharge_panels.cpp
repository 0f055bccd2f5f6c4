/*
 * Drives the two weekly recharge popups and the rows inside them. Opening a popup first lets the
 * database reset an ended week, then builds the rows once, sets their buttons, arms the countdown
 * and scrolls to the row to look at. Rows keep a copy of their record, but whether one can be
 * claimed or was claimed is asked of the record again at each refresh. A claim stores its flag,
 * pays, and posts the event that the open popup answers by refreshing its rows.
 */
#include "shop/events/recharge_panels.h"

#include "core/constants/string_helper.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/user_profile.h"

FIELDS(RewardItem, obj, icon, txtAmount, cardPlane, rectCountReward, txtTitle);
COMPONENT(RechargeItem, Component, len, btnReach, btnReceive, btnReceived, txtTitle, lsRewardItemUi);
COMPONENT(DailyIapItem, RechargeItem);
OPERATIONS(RechargeItem, OnclickReach);
OPERATIONS(DailyIapItem, OnclickClaim);
COMPONENT(QuestInappItem, RechargeItem, price, isGetPriceDone);
OPERATIONS(QuestInappItem, OnclickClaim);
COMPONENT(RechargePanel, ShrinkingBox, content, txtTimeReset, scroll, timeLeftDay, timer, isInited);
COMPONENT(DailyIapPanel, RechargePanel, dailyIapDatabase, dailyIapItem, itemList);
COMPONENT(QuestInappPanel, RechargePanel, questInappDatabase, questInappItem, txtAmountMoney, itemList, isInitIAP);

namespace {

using enum ItemType;

constexpr size_t kShownRewards = 4;
constexpr int kLongAmount = 99;  // above it the amount's label moves under the icon
constexpr float kScrollTime = 0.25f;
constexpr char kGold[] = "#EDB905ff";

bool HasCardFrame(ItemType kind) {
  return kind == CardMiniShip || kind == CardMiniShip_All || kind == CardShip || kind == CardShip_All ||
         kind == RandomCard || kind == RandomMSCard || kind == RandomPremiumMSCard || kind == RandomPremiumShipCard;
}

}  // namespace

void RechargeItem::Validate(Validator& validator) const {
  validator.Require(lsRewardItemUi.size() >= kShownRewards, "needs four reward slots");
}

// Slots beyond the rewards are hidden. The label's move for a long amount is not undone by a later
// call, so this suits a row that is filled once, as CreateRows does: 99 keeps the layout, 100
// moves and widens the label.
void RechargeItem::ShowRewards(const std::vector<RewardGlobal>& rewards) {
  for (size_t i = 0; i < kShownRewards && i < lsRewardItemUi.size(); ++i) {
    const RewardItem& slot = lsRewardItemUi[i];
    slot.obj->SetActive(i < rewards.size());
    // An unused slot stops here, before rewards[i] would read past the end.
    if (i >= rewards.size()) continue;
    const RewardGlobal& reward = rewards[i];
    slot.txtTitle->text = Localization::Get(UserProfile::GetKeyNameItem(reward.itemType));
    slot.icon->sprite = Tables().GetSpriteItem(reward.itemType);
    slot.cardPlane->SetActive(HasCardFrame(reward.itemType));
    slot.txtAmount->text = StringHelper::StringPretty(reward.amount);
    if (reward.amount > kLongAmount) {
      slot.rectCountReward->SetLocalPosition(Vec3{0, -39, 0});
      slot.rectCountReward->size = {121, 43};
    }
  }
}

void RechargeItem::OnclickReach() { Root().OpenShop(TypeTabShop::Crystal); }

// `shown` must be one of the row's three buttons, or the row is left with none.
void RechargeItem::ShowButton(Ref<Button> shown) {
  for (Ref button : {btnReach, btnReceive, btnReceived}) button->SetActive(button == shown);
}

// The caller stores the claimed flag before this. The event makes the popup choose every button
// again from the stored state, and an unstored claim would show as "receive" once more.
void RechargeItem::Claim(const std::vector<RewardGlobal>& rewards, const std::string& action, EventID changed) {
  RechargeEvents::Claim(rewards, action);
  ShowButton(btnReceived);
  EventDispatcher::PostEvent(changed);
}

void DailyIapItem::Init(const DailyIap& item) {
  dailyIap = item;
  txtTitle->text = Localization::Format("s_RechargeDay", item.day);
  ShowRewards(item.mission.lsReward);
}

// "Received" is asked first because claiming does not clear the flag that opened the day, so both
// can be true.
void DailyIapItem::GetPriceView() {
  if (dailyIap.DailyIapReceived()) return ShowButton(btnReceived);
  ShowButton(dailyIap.DailyIapReceive() ? btnReceive : btnReach);
}

void DailyIapItem::OnclickClaim() {
  if (!dailyIap.DailyIapReceive() || dailyIap.DailyIapReceived()) return GetPriceView();  // a second tap pays nothing
  // Stored before the payment, so that another tap finds the day already claimed.
  dailyIap.SetDailyIapReceived(true);
  Claim(dailyIap.mission.lsReward, "", EventID::NOTIFY_DAILYIAP_EVENT);
}

void QuestInappItem::Init(const QuestInapp& item) {
  questIap = item;
  price = item.mission.amountRequirement;
  txtTitle->text =
      Localization::Format("s_Accumulated", StringHelper::StringColorHexan(RechargeEvents::ShowMoney(price), kGold));
  ShowRewards(item.mission.lsReward);
  GetPrice();
}

// A claim leaves the week's progress as it was, so only the received flag tells a claimed
// milestone from a claimable one: with 12 taken, a milestone of 10 is complete both before and
// after its claim.
void QuestInappItem::GetPriceView() {
  if (questIap.QuestInappReceived()) return ShowButton(btnReceived);
  ShowButton(questIap.IsQuestComplete() ? btnReceive : btnReach);
}

void QuestInappItem::OnclickClaim() {
  if (!questIap.IsQuestComplete()) return GetPriceView();
  questIap.SetQuestInappReceived(true);
  Claim(questIap.mission.lsReward, "earn_quest_iap", EventID::NOTIFY_QUESTIAP_EVENT);
}

// The reset comes before the rows and the money text are made, since they show what the week has
// stored.
void RechargePanel::Init() {
  Database().StartWeekIfEnded();
  // exchange returns the old value, so the rows and the listener are made on the first opening
  // only; a second pass would double both.
  if (!std::exchange(isInited, true)) {
    CreateRows();
    // A pack taken from the shop over it, or a claim, changes the rows.
    EventDispatcher::RegisterListener(Changed(), {this, [this](const std::any&) {
                                                    // While the popup is not running this is skipped, as
                                                    // the next Init refreshes the rows anyway.
                                                    if (IsRunning()) RefreshRows();
                                                  }});
  }
  InitState();
}

void RechargePanel::InitState() {
  RefreshRows();
  // Arm writes timeLeftDay and timer through the references it is given, so it has to run before
  // ShowCountdown.
  weekEnd_ = RechargeEvents::WeekCountdown{timeLeftDay, timer}.Arm();
  ShowCountdown();
  int rows = Database().Count();
  // The first row gives 1 and the last gives 0: among 5 rows, index 1 gives 1 - 1/4 = 0.75. A
  // single row would divide by zero, so it takes 1.
  float target = rows > 1 ? 1 - static_cast<float>(Database().IndexScrollTarget()) / static_cast<float>(rows - 1) : 1;
  // An earlier scroll may still be running, and would pull against the new one.
  KillTweens(scroll);
  Canvas::LayOutAll();
  scroll->TweenScroll(target, kScrollTime);
}

void RechargePanel::ShowCountdown() {
  txtTimeReset->text = Localization::Get("s_EventEndsIn_Uper") + TimeManager::ShowTime(timeLeftDay);
}

void RechargePanel::OnUpdate() {
  // Arm adds 3 s to the real time left, so the stored end should have passed by the time the
  // countdown reaches zero.
  if (timeLeftDay <= 0) {
    // The week is over: it starts again, unless the clock was set back and its stored end still lies ahead.
    Database().StartWeekIfEnded();
    // Arms the countdown afresh, which keeps this branch from running again on the next frame.
    return InitState();
  }
  RechargeEvents::WeekCountdown{timeLeftDay, timer}.Step(weekEnd_);
  ShowCountdown();
}

// Rows stand in the order of questList, which IndexScrollTarget counts by. Their buttons are not
// chosen here; InitState does that through RefreshRows right after.
void DailyIapPanel::CreateRows() {
  for (const DailyIap& day : dailyIapDatabase->questList) {
    Ref row = Instantiate(dailyIapItem, {.parent = content});
    row->Init(day);
    itemList.push_back(row);
  }
}

void DailyIapPanel::RefreshRows() {
  for (Ref row : itemList) row->GetPriceView();
}

void QuestInappPanel::CreateRows() {
  ShowAmountMoney();
  for (const QuestInapp& milestone : questInappDatabase->questList) {
    Ref row = Instantiate(questInappItem, {.parent = content});
    row->Init(milestone);
    itemList.push_back(row);
  }
}

void QuestInappPanel::RefreshRows() {
  ShowAmountMoney();
  for (Ref row : itemList) {
    row->GetPrice();
    row->GetPriceView();
  }
}

void QuestInappPanel::ShowAmountMoney() {
  txtAmountMoney->text = Localization::Format(
      "s_RechargeAmount",
      StringHelper::StringColorHexan(RechargeEvents::ShowMoney(QuestInappDatabase::Progress()), kGold));
}
