// One line declares a stored fact: `inline constexpr StoredInt Medal{"MEDAL"};`, then `Medal.Get()`, `Medal.Add(1)`.
#pragma once

#include "platform/engine.h"

/// Adds to a stored number, stopping at the ends of an int's range.
inline void AddToStored(std::string_view key, int amount, int fallback = 0) {
  Store::SetInt(key, SaturatedInt(static_cast<double>(Store::GetInt(key, fallback)) + amount));
}

struct StoredInt {
  std::string_view key;
  int fallback = 0;

  int Get() const { return Store::GetInt(key, fallback); }
  void Set(int value) const { Store::SetInt(key, value); }
  void Add(int amount) const { AddToStored(key, amount, fallback); }
};

struct StoredFloat {
  std::string_view key;
  float fallback = 0;

  float Get() const { return Store::GetFloat(key, fallback); }
  void Set(float value) const { Store::SetFloat(key, value); }
};

struct StoredText {
  std::string_view key;
  std::string_view fallback = "";

  std::string Get() const { return Store::GetText(key, fallback); }
  void Set(std::string_view value) const { Store::SetText(key, value); }
};

/// Stored as 1 or 0.
struct StoredFlag {
  /// Which stored numbers read as true. `Zero` also stores true as 0.
  enum TrueWhen { One, NotZero, Zero };

  std::string_view key;
  bool fallback = false;
  TrueWhen trueWhen = One;

  bool Get() const {
    int stored = Store::GetInt(key, fallback != (trueWhen == Zero));
    return trueWhen == One ? stored == 1 : (stored != 0) == (trueWhen == NotZero);
  }
  /// False when the store refuses it.
  bool Set(bool value) const { return Store::SetInt(key, value != (trueWhen == Zero)); }
};

/// A date as text. One that is missing or unreadable reads as `hoursFromNow` from now.
struct StoredDate {
  enum Form {
    Packed,    // 64 bits in decimal: the kind of time on top, and UTC ticks
    General,   // DateTime::ToString
    Day,       // dd/MM/yyyy
    FileTime,  // UTC ticks since 1601, in decimal
  };
  enum Missing { Assume, Keep };  // `Keep` stores what the first read assumes

  std::string_view key;
  Form form;
  double hoursFromNow = 0;
  Missing missing = Assume;

  std::optional<DateTime> Find() const;
  DateTime Get() const;
  /// A moment that lies ahead, as after the clock was set back, is stored and taken as now: a wait counted from it
  /// is never longer than its usual length.
  DateTime GetUpToNow() const;
  void Set(DateTime value) const;
};
