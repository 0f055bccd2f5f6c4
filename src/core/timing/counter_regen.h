#pragma once

#include "platform/engine.h"

/// Counts periods on the calendar. Its due time is stored, so periods go on passing while the game is closed.
class CounterRegen : public Component {
 public:
  /// With the number of periods, and whether the game was running as they passed.
  using DelegateOnDoneCount = Callback<int, bool>;

  void InitCounter(const std::string& key, TimeSpan period, DelegateOnDoneCount onDone);
  /// Starts a period, of which `countedSpan` has passed already.
  void ResetTimeSpan(TimeSpan countedSpan = {});
  /// From the next period on.
  void ChangeDefaultSpan(TimeSpan period) { defaultSpan_ = period; }
  /// Until the period ends.
  TimeSpan DeltaTimeSpan() const { return nextTime_ - Clock::Now(); }

 private:
  void OnApplicationPause(bool paused) override;
  /// Counts what passed while it was not running, then waits out each period on the calendar.
  Routine Count();
  void CatchUp();
  void Restart();

  std::string stringNextKey_;
  TimeSpan defaultSpan_;
  DateTime nextTime_;
  DelegateOnDoneCount onDone_;
  Task counting_;
};
