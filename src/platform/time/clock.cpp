/*
 * Does calendar arithmetic on ticks counted from the start of year 1, and keeps the game's clock.
 * Dates are worked out from the ticks through std::chrono, and ticks are clamped as a DateTime is
 * made. The clock follows the machine until Simulate or Advance sets `simulated`, which then holds
 * the time for good. Tick must run once a frame, as it computes what FrameSeconds returns.
 */
#include "platform/time/clock.h"

#include <chrono>
#include <ctime>
#include <regex>

#include "platform/core.h"

namespace chrono = std::chrono;

namespace {

constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // the end of 9999
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

std::optional<DateTime> simulated;
std::optional<DateTime> lastTick;  // of the machine's clock
double frameSeconds = Time::kFrame;
double advanced = 0;  // seconds by which a simulated clock was moved since the last frame

chrono::year_month_day Civil(DateTime time) { return kFirstDay + chrono::days(TimeSpan{time.Ticks()}.Days()); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  double limit = static_cast<double>(kLastTick);
  // Clamped before rounding, because `llround` has no defined result beyond 64 bits. NaN becomes
  // 0.
  return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  // With both terms bounded first, the sum stays below 6.4e18, which fits in 64 bits.
  auto bounded = [](int64_t value) { return std::clamp(value, -kLastTick, kLastTick); };
  return {bounded(bounded(ticks) + bounded(other.ticks))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Months outside 1 to 12 roll into other years: month 13 of 2020 is January 2021. Days and hours
  // roll over likewise below.
  chrono::sys_days first = chrono::year(std::clamp(year, 0, 10000)) / 1 / 1 + chrono::months(month - 1);
  int64_t seconds = ((first - kFirstDay).count() + day - 1) * 86400 + hour * 3600 + minute * 60 + second;
  *this = FromTicks(seconds * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
  return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view written) {
  static const std::regex kForm(R"((\d{1,4})([-/])(\d\d?)\2(\d{1,4})(?:[ T](\d\d?):(\d\d)(?::(\d\d))?)?)");
  std::string text(Trim(written).substr(0, 32));
  std::smatch match;
  if (!std::regex_match(text, match, kForm)) return std::nullopt;
  auto field = [&](int index) { return match[index].matched ? std::stoi(match[index]) : 0; };

  // Four digits in front mean year, month, day; otherwise it is month, day, year, so "10/01/2019"
  // is 1 October.
  bool yearFirst = match.length(1) == 4;
  int year = field(yearFirst ? 1 : 4), month = field(yearFirst ? 3 : 1), day = field(yearFirst ? 4 : 3);
  DateTime time(year, month, day, field(5), field(6), field(7));
  // The constructor rolls over what does not exist, so 02/30/2021 reads back as 2 March and is
  // refused, as is hour 24. Minutes and seconds need their own test, since 10:75 stays within its
  // day.
  bool exists = time.Year() == year && time.Month() == month && time.Day() == day && field(6) < 60 && field(7) < 60;
  return exists ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(Civil(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(Civil(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(Civil(*this).day()); }

std::string DateTime::Format(std::string pattern) const {
  TimeSpan time = TimeOfDay();
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},       {"MM", Month()},
                                                     {"dd", Day()},          {"HH", time.Hours()},
                                                     {"mm", time.Minutes()}, {"ss", time.Seconds()}};
  // Pads to the length of the name: 7 for "MM" gives "07". The digits put in cannot match a later
  // name.
  for (auto [name, value] : fields) pattern = ReplaceAll(pattern, name, fmt::format("{:0{}}", value, name.size()));
  return pattern;
}

DateTime Clock::Now() {
  if (simulated) return *simulated;
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  tm local;
  localtime_r(&now.tv_sec, &local);
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
         TimeSpan{now.tv_nsec / 100};
}

TimeSpan Clock::UtcOffset() {
  time_t now = time(nullptr);
  tm local;
  return TimeSpan::FromSeconds(simulated ? 0 : localtime_r(&now, &local)->tm_gmtoff);
}

void Clock::Simulate(DateTime now) { simulated = now, advanced = 0; }

void Clock::Advance(TimeSpan span) {
  // Starting from Now, this also turns a machine clock into a simulated one.
  simulated = Now() + span;
  advanced += span.TotalSeconds();
}

double Clock::FrameSeconds() { return frameSeconds; }

void Clock::Tick() {
  if (simulated) {
    // Counted apart from the ticks, which would round each frame's 1/60 s.
    simulated = *simulated + TimeSpan::FromSeconds(Time::kFrame);
    // A jump by Advance counts in one frame only; a jump back by 5 s gives 0.
    frameSeconds = std::max(0.0, Time::kFrame + std::exchange(advanced, 0));
    return;
  }
  DateTime now = Now();
  // The first frame has nothing to compare with and counts as a regular one. A machine clock set
  // back gives 0.
  frameSeconds = lastTick ? std::max(0.0, (now - *lastTick).TotalSeconds()) : Time::kFrame;
  lastTick = now;
}
