// The calendar. Ticks are 100 ns. All arithmetic stops at the ends of its range instead of overflowing.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  // The fields of "1 day, 02:03:04"; all negative in a negative span.
  int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator-() const { return {-ticks}; }
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const { return *this + -other; }
};

/// A local time from year 1 to 9999. The default is the earliest.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(int64_t ticks);
  static DateTime Max() { return FromTicks(INT64_MAX); }
  /// Reads `ToString`'s text, "2019-10-01 15:00" and "2031-03-07T12:00:00"; the time may be left out.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// From 1.
  int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
  /// Sunday is 0.
  int DayOfWeek() const { return (TimeSpan{ticks_}.Days() + 1) % 7; }
  /// Its midnight.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return {ticks_ % (86400 * TimeSpan::kTicksPerSecond)}; }

  /// Replaces yyyy, MM, dd, HH, mm and ss.
  std::string Format(std::string pattern) const;
  std::string ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan{ticks_} + span).ticks); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return {ticks_ - earlier.ticks_}; }

 private:
  int64_t ticks_ = 0;
};

namespace Clock {

/// The machine's local time, unless it is simulated.
DateTime Now();
/// Local time minus UTC; 0 when simulated.
TimeSpan UtcOffset();
/// From now on the clock moves only with frames and `Advance`.
void Simulate(DateTime now);
void Advance(TimeSpan span);
/// How far the calendar moved from the frame before to this one, never below 0: the time a countdown that the player
/// reads against a clock must step by, as frames that come late carry more than their 1/60 s of game time.
double FrameSeconds();
/// The frame loop calls it.
void Tick();

}  // namespace Clock
