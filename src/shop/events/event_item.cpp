#include "shop/events/event_item.h"

#include "core/root/game_controller.h"

COMPONENT(EventItem, Component, txtTimeReset, txtLimited, txtNameBtn, imgNotifyEvent, btnGet, eventID);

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
  imgNotifyEvent->SetActive(isOn && GameController::instance->isOnNotify);
}
