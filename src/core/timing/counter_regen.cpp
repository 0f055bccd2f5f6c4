#include "core/timing/counter_regen.h"

#include "core/store/prefs_x.h"

COMPONENT(CounterRegen, Component);

namespace {

// Further ahead than a period by this, the due time was set before the clock went back.
const TimeSpan kSetBack = TimeSpan::FromHours(1);

}  // namespace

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

// The wait is on the calendar, not in game time: frames that come late, a pause or slow motion would otherwise hold a
// period back while the countdown on screen reads 0. A clock that passed a whole period or more at once, or was set
// back, is counted as a catch-up.
Routine CounterRegen::Count() {
  co_await NextFrame();
  CatchUp();
  while (true) {
    co_await NextFrame();  // a clock stopped at the end of the calendar makes a period due at once, each frame
    co_await Until([this] {
      TimeSpan left = DeltaTimeSpan();
      return left.ticks <= 0 || left > defaultSpan_ + kSetBack;
    });
    if (TimeSpan left = DeltaTimeSpan(); left.ticks > 0 || -left >= defaultSpan_) {
      CatchUp();
      continue;
    }
    if (onDone_) onDone_(1, true);
    nextTime_ = Clock::Now() + defaultSpan_;
    PrefsX::SetDateTime(stringNextKey_, nextTime_);
  }
}

void CounterRegen::CatchUp() {
  TimeSpan left = DeltaTimeSpan();
  // After the clock was set back, the period would otherwise last until it had caught up.
  if (left > defaultSpan_ + kSetBack) {
    nextTime_ = Clock::Now() + defaultSpan_;
    PrefsX::SetDateTime(stringNextKey_, nextTime_);
    return;
  }
  if (left.ticks >= 0) return;
  int64_t overdue = -left.ticks / TimeSpan::kTicksPerSecond;
  int64_t period = std::max<int64_t>(1, defaultSpan_.ticks / TimeSpan::kTicksPerSecond);
  nextTime_ = Clock::Now() + defaultSpan_ - TimeSpan::FromSeconds(static_cast<double>(overdue % period));
  PrefsX::SetDateTime(stringNextKey_, nextTime_);
  if (onDone_) onDone_(SaturatedInt(std::floor(static_cast<float>(overdue) / static_cast<float>(period)) + 1), false);
}
