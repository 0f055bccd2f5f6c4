#include "core/timing/counter_regen.h"

#include "data/store/prefs_x.h"

COMPONENT(CounterRegen, Component);

void CounterRegen::InitCounter(const std::string& key, TimeSpan period, DelegateOnDoneCount onDone) {
  stringNextKey_ = key;
  defaultSpan_ = period;
  if (onDone) onDone_ = onDone;
  std::optional<DateTime> stored = StoredDate{key, StoredDate::Packed}.Find();
  if (!stored) return ResetTimeSpan();
  nextTime_ = *stored;
}

void CounterRegen::ResetTimeSpan(TimeSpan countedSpan) {
  nextTime_ = Clock::Now() + (defaultSpan_ - countedSpan);
  PrefsX::SetDateTime(stringNextKey_, nextTime_);
}

// It watches the clock rather than waiting, so a pause, a resume and a machine's sleep need no care of their own.
void CounterRegen::OnUpdate() {
  if (stringNextKey_.empty()) return;
  TimeSpan left = DeltaTimeSpan();
  // After the clock was set back, the period would otherwise last until it had caught up.
  if (left > defaultSpan_ + TimeSpan::FromHours(1)) return ResetTimeSpan();
  if (left.ticks >= 0) return;

  int64_t overdue = -left.ticks / TimeSpan::kTicksPerSecond;
  int64_t period = std::max<int64_t>(1, defaultSpan_.ticks / TimeSpan::kTicksPerSecond);
  ResetTimeSpan({overdue % period * TimeSpan::kTicksPerSecond});
  onDone_(SaturatedInt(static_cast<double>(overdue / period + 1)), -left.TotalSeconds() <= 5 * Time::kFrame);
}
