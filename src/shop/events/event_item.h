#pragma once

#include "core/events/event_dispatcher.h"
#include "shop/events/recharge_events.h"

/// One entry of the home events page: a button with its name, a time, a limit and a dot. The recharge entries count
/// down to the end of the week and reset their event when it comes; the wheel's and the video offers' texts are
/// written by those who own them.
class EventItem : public Component {
 public:
  Optional<Text> txtTimeReset, txtLimited, txtNameBtn;
  Ref<Image> imgNotifyEvent;
  Ref<Button> btnGet;
  EventID eventID = EventID::NOTIFY_WHEEL_EVENT;
  int64_t timeLeftDay = 0;  // whole seconds to the end of the week
  double timer = 0;         // the same, in fractions
  Task refreshHandle;

  void Init();
  /// Lights the dot when its event has something to claim, and tells the tab bar.
  void PushNotify();
  /// Resets the entry's recharge event, at the end of the week.
  void ResetEvent();
  /// With `isActive` the time shows in place of the name.
  void ResetTime(bool isActive, const std::string& time);
  void SetLimited(const std::string& value);
  /// Tells the tab bar when the dot may have changed; the dot shows only with notifications on.
  void SetNotify(bool isOn);

 private:
  void OnDisable() override { refreshHandle.Stop(); }
  Routine Refresh();
  void Tick();
  void ShowTimeLeft();

  RechargeEvents::WeekCountdown Countdown() { return {timeLeftDay, timer}; }

  bool isListening_ = false;
  DateTime weekEnd_;  // that the countdown runs to
};
