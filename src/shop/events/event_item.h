#pragma once

#include "core/events/event_dispatcher.h"

/// One entry of the home events page: a button with its name, a time, a limit and a dot.
class EventItem : public Component {
 public:
  Optional<Text> txtTimeReset, txtLimited, txtNameBtn;
  Ref<Image> imgNotifyEvent;
  Ref<Button> btnGet;
  EventID eventID = EventID::NOTIFY_WHEEL_EVENT;
  // TODO(shop): the weekly count-down of the recharge events (timeLeftDay, timer, Init, PushNotify, ResetEvent)

  /// With `isActive` the time shows in place of the name.
  void ResetTime(bool isActive, const std::string& time);
  void SetLimited(const std::string& value);
  /// Tells the tab bar when the dot may have changed; the dot shows only with notifications on.
  void SetNotify(bool isOn);
};
