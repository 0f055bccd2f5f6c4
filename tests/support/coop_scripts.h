#pragma once

#include <string>

/// A script of the developer tool: from the map to the box of the first boss, and on to the search for a partner
/// through its play-together button.
inline constexpr const char* kToTheBossBox = R"(
store IsLogFirst int 1
store LEVEL_UNLOCKED int 6
store "CAN_SHOW_RATE " int 0
wait 2
tap BossTab
wait 0.5
tap Boss1
wait 1
)";
inline const std::string kToTheSearch = std::string(kToTheBossBox) + "tap Team\n";
