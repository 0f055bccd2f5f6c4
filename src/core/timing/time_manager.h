#pragma once

#include "platform/engine.h"

/// Days, weeks and months on the local calendar, and countdown texts. Seconds are whole.
namespace TimeManager {

inline DateTime ParseTimeStartDay(DateTime time) { return time.Date(); }
/// The Monday on or before it.
inline DateTime ParseTimeStartWeek(DateTime time) {
  return time.Date() - TimeSpan::FromDays((time.DayOfWeek() + 6) % 7);
}
inline DateTime GetLastDayOfMonth(DateTime time) { return DateTime(time.Year(), time.Month() + 1, 0); }
/// The start of the coming Sunday; on a Sunday, of the next.
inline DateTime dayEndWeek() { return Clock::Now().Date() + TimeSpan::FromDays(7 - Clock::Now().DayOfWeek()); }

inline bool IsPassTheDay(DateTime oldTime, DateTime currentTime) { return currentTime.Date() > oldTime.Date(); }
/// Between the two, in either order.
inline int64_t CaculateTime(DateTime oldTime, DateTime newTime) {
  return std::abs((newTime - oldTime).ticks) / TimeSpan::kTicksPerSecond;
}
inline int64_t TimeLeftPassTheDay(DateTime time) { return CaculateTime(time, time.Date() + TimeSpan::FromDays(1)); }
inline int64_t TotalTimeEndWeek() { return CaculateTime(Clock::Now(), dayEndWeek()) + 3; }

/// "01:02:05"; from a day up, days and hours in words. Below 0 it reads as 0. Every countdown on screen reads so.
std::string ShowTime(int64_t remainingTime);
inline std::string ShowTime(TimeSpan remaining) { return ShowTime(static_cast<int64_t>(remaining.TotalSeconds())); }
/// The hours, minutes and seconds of a wait, two digits each, for texts that place them ("Next: {0}:{1}:{2}");
/// whole days are counted in the hours, since such a text has no place for them. Below 0 it reads as 0.
std::array<std::string, 3> CountdownFields(TimeSpan remaining);
/// Steps a countdown by a frame's time on the calendar, and shows it each second, or each hour while days remain.
void ShowTimeTextOptimal(float& remainingTime, float& timer, Ref<Text> textShow);
/// Steps it once a frame, from the next, until what is left is below 0; the owner shows the first text itself. Both
/// floats are fields of the routine's owner, which may read them, or cut the wait short.
Routine CountDownText(float& remainingTime, float& timer, Ref<Text> textShow);
/// Until the clock's whole second turns over: a countdown that reads the clock is written again once a second, however
/// late the frames come.
Routine NextSecondOnClock();

}  // namespace TimeManager
