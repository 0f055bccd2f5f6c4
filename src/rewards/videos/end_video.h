#pragma once

#include "platform/engine.h"

/// Shows the video of a view at the end of a run, after which time runs again. With no connection it says so.
/// `onFail` runs when there is a connection but nothing to show.
void ShowEndVideo(const std::string& placement, Action onReward, Action onFail = nullptr);
/// Pays a video's coins, and lets the player hear it.
void PayVideoCoins(int coins);
