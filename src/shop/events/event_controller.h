#pragma once

#include "core/events/event_dispatcher.h"
#include "shop/events/recharge_events.h"

class DailyIapPanel;
class EventItem;
class QuestInappPanel;
class VideoPackController;
class WheelMainMenuController;

/// The home screen's events page: the wheel, the two weekly recharge events and the video offers. It counts down to
/// the end of the week and then tells the recharge entries.
class EventController : public Component {
 public:
  Ref<VideoPackController> videoPackController;
  std::vector<Ref<EventItem>> lsEventItem;
  int64_t timeLeftDay = 0;  // whole seconds to the end of the week
  double timer = 0;         // the same, in fractions

  /// Once a home visit.
  void Init();
  /// Each time the page is chosen.
  void InitState();
  /// None when no entry has that id.
  Ref<EventItem> GetItemEvent(EventID eventID) const;
  Ref<DailyIapPanel> dailyIapPanel() const;
  Ref<QuestInappPanel> questIapPanel() const;
  Ref<WheelMainMenuController> wheelPanel() const;
  void OnClickDailyIapPanel();
  void OnClickQuestIapPanel();
  void OnClickWheelPanel();

 private:
  void OnUpdate() override;
  RechargeEvents::WeekCountdown Countdown() { return {timeLeftDay, timer}; }

  DateTime weekEnd_;  // that the countdown runs to
};
