/*
 * Draws the login cycle as a row of day cells and turns closing into claiming. InitState builds
 * the cells on its first call and then refreshes and scrolls, while a routine started in DoAppear
 * refreshes them each second. The buttons in the cells only close the panel, and ActionDoOff does
 * the claim before the panel slides away.
 */
#include "rewards/gifts/daily_gift_panel.h"

#include "core/audio/music_manager.h"
#include "core/constants/string_helper.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "rewards/gifts/daily_gift_controller.h"
#include "rewards/gifts/gift.h"

COMPONENT(DailyItem, Component, itemNumText, textVIP, dayCountText, itemImage, tickImage, highlightImage, hightLightBG,
          objCard, objTicket, objDisable, btnGet);
COMPONENT(DailyGiftPanel, BaseBox, dailyItemPrefab, itemContainer, scrollRect, buttonGet, textGet, color_ac, color_dis,
          rewardSound, timeDoff);

void DailyItem::Init(const DailyLogin& day, int dayIndex) {
  dayCountText->text = Localization::Format("s_DayN", dayIndex + 1);
  highlightImage->SetActive(day.highLight);
  objCard->SetActive(Gift::IsCard(day.additionItem));
  objTicket->SetActive(Gift::IsTicket(day.additionItem));
  itemImage->sprite = day.itemSprite;
  itemNumText->text = day.itemNum > 0 ? StringHelper::StringPretty(day.itemNum) : "";

  bool isEvent = day.dailyLoginType == DailyLogin::DailyLoginType::Event;
  // An event ship that the player owns is shown as the coins that will be paid in its place.
  if (Ref ship = day.EventShip(); ship && ship->checkBuy()) {
    itemImage->sprite = Tables().GetSpriteItem(ItemType::Coin);
    itemNumText->text = StringHelper::StringPretty(day.EventCoins());
  } else if (isEvent) {
    itemNumText->text = Localization::Get(day.eventDesc);
  }

  // Event days carry no VIP tag, since their grant ignores the multiplier.
  std::optional<DayMultiplier> more = isEvent ? std::nullopt : DayMultiplier::Of(dayIndex);
  textVIP->Parent()->SetActive(more.has_value());
  if (more) textVIP->text = fmt::format("{}{} X{}", Localization::Get("s_Vip_Uper"), more->levelVip, int(more->times));
}

void DailyItem::ShowState(bool isClaimed, bool isWaiting) {
  tickImage->SetActive(isClaimed);
  objDisable->SetActive(isClaimed);
  hightLightBG->SetActive(isWaiting);
}

void DailyItem::PlayRewardEffect() {
  tickImage->SetLocalScale(2);
  tickImage->TweenScale(1, 1).SetEase(Ease::InOutBack);
}

void DailyGiftPanel::InitState(Ref<DailyGiftController> gifts) {
  // The cells are made once, when no controller was held before. Later calls only refresh what
  // they show.
  if (!std::exchange(gifts_, gifts)) {
    for (const DailyLogin& day : gifts->database->prizeList) {
      Ref cell = Instantiate(dailyItemPrefab, {.parent = itemContainer});
      cell->Init(day, static_cast<int>(dailyItems_.size()));
      cell->btnGet->onClick.Add({this, &DailyGiftPanel::Close});
      dailyItems_.push_back(cell);
    }
  }
  backObj->timeAnimClose = timeDoff;
  UpdateUI();
  ScrollToToday();
}

void DailyGiftPanel::ScrollToToday() {
  int today = gifts_->TodayReward(), days = static_cast<int>(dailyItems_.size());
  // The new cells must be laid out before scrolling, because the scroll range depends on their
  // size.
  Canvas::LayOutAll();
  // 1 is the start of the list and 0 its end. With 7 days, days 0 and 1 give 1, days 5 and 6 give
  // 0, and day 3 gives 1 - 3/7, about 0.57.
  scrollRect->SetNormalizedPosition(today < 2 ? 1 : today > days - 3 ? 0 : 1 - static_cast<float>(today) / days);
}

void DailyGiftPanel::DoAppear() {
  // A closing slide that is still running would pull the panel back up against the opening one.
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalPosition(Vec2(0, 1300));
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, 0, timeDoff).SetEase(Ease::OutCubic).RealTime();
  Start(WatchForNewDay());
}

Routine DailyGiftPanel::WatchForNewDay() {
  while (true) {
    co_await Seconds(1);
    // Catches a change of date while the panel is open. The controller is empty until InitState
    // has run.
    if (gifts_) UpdateUI();
  }
}

void DailyGiftPanel::UpdateUI() {
  int today = gifts_->TodayReward();
  bool isWaiting = gifts_->IsNewReward();
  for (int day = 0; day < std::ssize(dailyItems_); ++day) {
    // With today at 2 and unclaimed, days 0 and 1 are ticked and day 2 is lit. Once claimed, day 2
    // is ticked too. Later days show neither.
    dailyItems_[day]->ShowState(day < today || (day == today && !isWaiting), day == today && isWaiting);
  }
  buttonGet->interactable = isWaiting;
  textGet->color = isWaiting ? color_ac : color_dis;
}

void DailyGiftPanel::ActionDoOff() {
  // A second close on the same day gets false here and only slides the panel away.
  if (gifts_ && gifts_->Claim()) {
    UpdateUI();
    // The claim has stored today's index and time, so TodayReward still points to the day just
    // claimed. UpdateUI comes first so that the tick is visible when it shrinks into place.
    dailyItems_[gifts_->TodayReward()]->PlayRewardEffect();
    MusicManager::Instance()->PlayOneShot(rewardSound);
  }
  KillTweens(mainPanel->GetNode());
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, 1500, timeDoff).SetEase(Ease::InBack).RealTime();
}
