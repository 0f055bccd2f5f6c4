/*
 * Turns seconds into countdown text and steps a countdown along with the frames. CountDownText
 * calls ShowTimeTextOptimal once a frame, which writes ShowTime's text when its timer is full.
 * Both floats are held by reference from frame to frame, so they must outlive the routine.
 */
#include "core/timing/time_manager.h"

#include "core/text/localization.h"

std::string TimeManager::ShowTime(int64_t remainingTime) {
  TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(0, remainingTime)));
  if (left.Days() == 0) {
    auto [hours, minutes, seconds] = CountdownFields(left);
    return fmt::format("{}:{}:{}", hours, minutes, seconds);
  }
  return fmt::format("{} {} {} {}", left.Days(), Localization::Get("s_Day_Uper"), left.Hours(),
                     Localization::Get("s_Hour"));
}

std::array<std::string, 3> TimeManager::CountdownFields(TimeSpan remaining) {
  // The hours are not wrapped at 24: 90061 seconds gives 25, 01 and 01.
  int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(remaining.TotalSeconds()));
  return {fmt::format("{:02}", seconds / 3600), fmt::format("{:02}", seconds / 60 % 60),
          fmt::format("{:02}", seconds % 60)};
}

void TimeManager::ShowTimeTextOptimal(float& remainingTime, float& timer, Ref<Text> textShow) {
  // Taken from where it stood at the last text, which a float holds at a week's seconds where a frame's step is lost.
  float atLastText = remainingTime + timer;
  timer += static_cast<float>(Clock::FrameSeconds());
  remainingTime = atLastText - timer;
  // Above a day the text has no minutes, so an hour between writes will do. If the day is crossed
  // with the timer at 1800, the limit drops to 1 and the text is written at once.
  if (timer < (remainingTime > 86400 ? 3600 : 1)) return;
  // The timer's seconds are already off remainingTime, so clearing it loses no time.
  timer = 0;
  textShow->text = ShowTime(SaturatedInt(remainingTime));
}

Routine TimeManager::CountDownText(float& remainingTime, float& timer, Ref<Text> textShow) {
  for (;;) {
    co_await NextFrame();
    if (remainingTime < 0) co_return;
    ShowTimeTextOptimal(remainingTime, timer, textShow);
  }
}

Routine TimeManager::NextSecondOnClock() {
  // Compared for a change, not for a later second, so a clock set back ends the wait too.
  int64_t second = Clock::Now().Ticks() / TimeSpan::kTicksPerSecond;
  co_await Until([second] { return Clock::Now().Ticks() / TimeSpan::kTicksPerSecond != second; });
}
