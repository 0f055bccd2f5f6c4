/*
 * Keeps the time and the dot of one events entry up to date. `Init` arms the week's countdown and
 * restarts `Refresh`, which steps it every frame and calls `Tick` about once a second. When the
 * count runs out, `Tick` resets the entry's own recharge event, provided both stored weeks have
 * ended, and arms the countdown again.
 */
#include "shop/events/event_item.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/timing/time_manager.h"
#include "shop/events/recharge_events.h"

COMPONENT(EventItem, Component, txtTimeReset, txtLimited, txtNameBtn, imgNotifyEvent, btnGet, eventID, timeLeftDay,
          timer);

namespace {

Ref<DailyIapDatabase> DailyDatabase() { return OnRoot<DailyIapController>::Instance()->dailyIapDatabase; }
Ref<QuestInappDatabase> QuestDatabase() { return OnRoot<QuestInappController>::Instance()->questInappDatabase; }

}  // namespace

void EventItem::Init() {
  if (eventID == EventID::NOTIFY_WHEEL_EVENT) return;  // the home panel writes the wheel's entry
  // `Init` runs each time the page is chosen; the flag keeps the listener from being added twice.
  if (!std::exchange(isListening_, true)) {
    EventDispatcher::RegisterListener(eventID, {this, [this](const std::any&) { PushNotify(); }});
  }
  // Both databases are prepared whichever entry this is, because `Tick` asks both whether their
  // week has ended.
  QuestDatabase()->GetDataEndIn();
  DailyDatabase()->GetDataEndIn();
  weekEnd_ = Countdown().Arm();
  ShowTimeLeft();
  PushNotify();
  // Two routines at once would each take the frame time off `timer`, and the count would run at
  // double speed.
  refreshHandle.Stop();
  refreshHandle = Start(Refresh());
}

Routine EventItem::Refresh() {
  double sinceTick = 0;  // seconds on the calendar
  for (;;) {
    co_await NextFrame();
    // Leaves `timeLeftDay` to `Tick`, so the whole seconds change together with the text.
    Countdown().Step(weekEnd_, /*showWhole=*/false);
    sinceTick += Clock::FrameSeconds();
    if (sinceTick <= 1) continue;
    sinceTick = 0;
    Tick();
  }
}

void EventItem::Tick() {
  // With 0.6 s left on `timer` this still shows 0; the tick after that goes on to the reset below.
  if (timeLeftDay >= 1) {
    timeLeftDay = static_cast<int64_t>(timer);
    return ShowTimeLeft();
  }
  if (QuestDatabase()->IsEnded() && DailyDatabase()->IsEnded()) {
    ResetEvent();
    PushNotify();
  }
  // While a stored week end lies ahead, as after the clock was set back, the entry waits for it and says how long.
  weekEnd_ = Countdown().Arm();
  ShowTimeLeft();
}

void EventItem::ShowTimeLeft() {
  if (txtTimeReset) txtTimeReset->text = TimeManager::ShowTime(timeLeftDay);
}

void EventItem::PushNotify() {
  if (eventID == EventID::NOTIFY_DAILYIAP_EVENT) {
    imgNotifyEvent->SetEnabled(OnRoot<DailyIapController>::Instance()->IsCompleteDailyIap());
  } else if (eventID == EventID::NOTIFY_QUESTIAP_EVENT) {
    imgNotifyEvent->SetEnabled(OnRoot<QuestInappController>::Instance()->IsCompleteQuestInapp());
  }
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
}

void EventItem::ResetEvent() {
  if (eventID == EventID::NOTIFY_DAILYIAP_EVENT) {
    DailyDatabase()->ResetEvent();
  } else if (eventID == EventID::NOTIFY_QUESTIAP_EVENT) {
    QuestDatabase()->ResetEvent();
  } else {
    return;
  }
  // Reached by the two recharge entries alone, as the others have returned above.
  GameController::IsHasNotiNewEventGame.Set(true);
}

void EventItem::ResetTime(bool isActive, const std::string& time) {
  if (txtNameBtn) txtNameBtn->SetActive(!isActive);
  if (!txtTimeReset) return;
  txtTimeReset->SetActive(isActive);
  if (isActive) txtTimeReset->text = time;
}

void EventItem::SetLimited(const std::string& value) {
  if (txtLimited) txtLimited->text = value;
}

void EventItem::SetNotify(bool isOn) {
  if (imgNotifyEvent->IsActiveSelf() != isOn) EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
  imgNotifyEvent->SetActive(isOn && Root().isOnNotify);
}
