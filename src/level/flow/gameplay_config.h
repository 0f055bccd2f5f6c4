#pragma once

#include <string>

namespace GameplayConfig {

inline constexpr int TIME_REPLAY_TO_LUCKY = 5;  // defeats on a level before it can be a lucky one
inline constexpr int LUCKY_PERCENT = 0;         // a draw from 0 to 99 must not exceed it
inline constexpr float MAX_POWER_TIME = 5;      // seconds

inline constexpr char STRING_SHIPINPACK[] = "s_InPackOnly";
inline constexpr char STRING_SHIPUNLOCKBYLEVEL[] = "UNLOCK ON\nLEVEL {0}";
inline constexpr char STRING_SHIPBYNOW[] = "UNLOCK NOW \n {0}";

/// The format of a shower's total, in the current language: {0} is the score and {1} the shower's own text.
std::string STRING_BIGSCORE();

}  // namespace GameplayConfig
