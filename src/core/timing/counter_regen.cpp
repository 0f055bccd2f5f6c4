#include "core/timing/counter_regen.h"

#include "core/store/prefs_x.h"

COMPONENT(CounterRegen, Component);

void CounterRegen::InitCounter(const std::string& key, TimeSpan period, DelegateOnDoneCount onDone) {
  stringNextKey_ = key;
  defaultSpan_ = period;
  if (onDone) onDone_ = onDone;
  std::optional<DateTime> stored = StoredDate{key, StoredDate::Packed}.Find();
  stored ? void(nextTime_ = *stored) : ResetTimeSpan();
  Restart();
}

void CounterRegen::ResetTimeSpan(TimeSpan countedSpan) {
  nextTime_ = Clock::Now() + (defaultSpan_ - countedSpan);
  PrefsX::SetDateTime(stringNextKey_, nextTime_);
  if (counting_.IsRunning()) Restart();
}

void CounterRegen::OnApplicationPause(bool paused) {
  if (!paused && !stringNextKey_.empty()) Restart();
}

void CounterRegen::Restart() {
  counting_.Stop();
  counting_ = Start(Count());
}

// The wait is in game time and in whole seconds, so a slowed or stopped game lets a period run late; the catch-up at
// the next start or return from the background counts it.
Routine CounterRegen::Count() {
  co_await NextFrame();
  while (true) {
    CatchUp();
    co_await Seconds(std::floor(DeltaTimeSpan().TotalSeconds()));
    if (onDone_) onDone_(1, true);
    nextTime_ = Clock::Now() + defaultSpan_;
    PrefsX::SetDateTime(stringNextKey_, nextTime_);
  }
}

void CounterRegen::CatchUp() {
  TimeSpan left = DeltaTimeSpan();
  // After the clock was set back, the period would otherwise last until it had caught up.
  if (left > defaultSpan_ + TimeSpan::FromHours(1)) left = {}, nextTime_ = Clock::Now() + defaultSpan_;
  if (left.ticks >= 0) return;
  int64_t overdue = -left.ticks / TimeSpan::kTicksPerSecond;
  int64_t period = std::max<int64_t>(1, defaultSpan_.ticks / TimeSpan::kTicksPerSecond);
  nextTime_ = Clock::Now() + defaultSpan_ - TimeSpan::FromSeconds(static_cast<double>(overdue % period));
  PrefsX::SetDateTime(stringNextKey_, nextTime_);
  if (onDone_) onDone_(SaturatedInt(std::floor(static_cast<float>(overdue) / static_cast<float>(period)) + 1), false);
}
