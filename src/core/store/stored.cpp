/*
 * Turns dates into text for the store and back, in one of four forms. Callers deal in local time;
 * Packed and FileTime take the UTC offset off when writing and add it when reading, while General
 * and Day keep the local value. Writing and parsing have to change together for each form.
 */
#include "core/store/stored.h"

namespace {

constexpr uint64_t kLocalKind = uint64_t{1} << 63;
constexpr int64_t kTickRange = int64_t{1} << 62;

const DateTime kFileTimeStart(1601, 1, 1);

// The top bit makes the number negative, which Unpack takes as local time. The mask wraps a UTC
// value below zero, and Unpack wraps it back: local 10 with offset 30 is stored as 2^62 - 20, and
// adding 30 gives 10 again.
std::string Pack(DateTime local) {
  uint64_t utcTicks = (local.Ticks() - Clock::UtcOffset().ticks) & (kTickRange - 1);
  return std::to_string(static_cast<int64_t>(kLocalKind | utcTicks));
}

std::optional<DateTime> Unpack(int64_t packed) {
  int64_t ticks = packed & (kTickRange - 1);
  if (packed < 0) ticks = (ticks + Clock::UtcOffset().ticks) & (kTickRange - 1);
  if (packed == 0 || ticks > DateTime::Max().Ticks()) return std::nullopt;
  return DateTime::FromTicks(ticks);
}

}  // namespace

std::optional<DateTime> StoredDate::Find() const {
  std::string text = Store::GetText(key);
  std::optional<int64_t> number = ParseLong(text);
  switch (form) {
    case Packed:
      return Unpack(number.value_or(0));
    case General:
      return DateTime::Parse(text);
    case Day: {
      std::vector<std::string> parts = Split(text, '/');
      return parts.size() == 3 ? DateTime::Parse(parts[2] + "-" + parts[1] + "-" + parts[0]) : std::nullopt;
    }
    case FileTime:
      if (!number || *number < 0) return std::nullopt;
      return kFileTimeStart + TimeSpan{*number} + Clock::UtcOffset();
  }
}

DateTime StoredDate::Get() const {
  if (std::optional<DateTime> stored = Find()) return *stored;
  DateTime assumed = Clock::Now() + TimeSpan::FromHours(hoursFromNow);
  if (missing == Assume) return form == Day ? assumed.Date() : assumed;
  Set(assumed);
  // Read back so that the first call returns what later ones will: Day, for one, loses the time.
  return Find().value_or(assumed);
}

DateTime StoredDate::GetUpToNow() const {
  DateTime stored = Get();
  if (stored <= Clock::Now()) return stored;
  Set(Clock::Now());
  return Clock::Now();
}

void StoredDate::Set(DateTime value) const {
  switch (form) {
    case Packed:
      Store::SetText(key, Pack(value));
      break;
    case General:
      Store::SetText(key, value.ToString());
      break;
    case Day:
      Store::SetText(key, value.Format("dd/MM/yyyy"));
      break;
    case FileTime:
      Store::SetText(key, std::to_string((value - Clock::UtcOffset() - kFileTimeStart).ticks));
      break;
  }
}
