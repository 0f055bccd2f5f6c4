/*
 * Runs the home events page: it steps a countdown to the end of the week each frame and opens the
 * wheel and recharge popups on a tap. When the count runs out it is armed again and both recharge
 * events are posted, which the entries in `lsEventItem` listen for by their `eventID`.
 */
#include "shop/events/event_controller.h"

#include "rewards/wheel/wheel_main_menu.h"
#include "shop/events/event_item.h"
#include "shop/events/recharge_events.h"
#include "shop/events/recharge_panels.h"
#include "shop/events/video_pack.h"

COMPONENT(EventController, Component, videoPackController, lsEventItem, timeLeftDay, timer);
OPERATIONS(EventController, OnClickDailyIapPanel, OnClickQuestIapPanel, OnClickWheelPanel);

void EventController::Init() {
  InitState();
  videoPackController->Init();
}

void EventController::InitState() {
  weekEnd_ = Countdown().Arm();
  for (Ref item : lsEventItem) item->Init();
}

void EventController::OnUpdate() {
  // The whole seconds are cut down from `timer`, so this holds once less than one second is left.
  // It also holds before the first `InitState`, as the field starts at 0.
  if (timeLeftDay < 1) {
    weekEnd_ = Countdown().Arm();
    EventDispatcher::PostEvent(EventID::NOTIFY_QUESTIAP_EVENT);
    EventDispatcher::PostEvent(EventID::NOTIFY_DAILYIAP_EVENT);
    return;
  }
  Countdown().Step(weekEnd_);
}

Ref<EventItem> EventController::GetItemEvent(EventID eventID) const {
  auto found = std::ranges::find_if(lsEventItem, [eventID](Ref<EventItem> item) { return item->eventID == eventID; });
  return found == lsEventItem.end() ? nullptr : *found;
}

Ref<DailyIapPanel> EventController::dailyIapPanel() const { return DailyIapPanel::Setup(); }
Ref<QuestInappPanel> EventController::questIapPanel() const { return QuestInappPanel::Setup(); }
Ref<WheelMainMenuController> EventController::wheelPanel() const { return WheelMainMenuController::Setup(); }

void EventController::OnClickDailyIapPanel() { dailyIapPanel()->Init(); }
void EventController::OnClickQuestIapPanel() { questIapPanel()->Init(); }
void EventController::OnClickWheelPanel() { wheelPanel()->Init(); }
