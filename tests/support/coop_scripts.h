#pragma once

/// A script of the developer tool: from the map to the search for a partner, through the play-together button of the
/// first boss.
inline constexpr const char* kToTheSearch = R"(
store IsLogFirst int 1
store LEVEL_UNLOCKED int 6
store "CAN_SHOW_RATE " int 0
wait 2
tap BossTab
wait 0.5
tap Boss1
wait 1
tap Team
)";
