/*
 * Keeps the clearing functions for the whole run and calls all of them, in the order registered,
 * on each request.
 */
#include "core/root/game_utils.h"

namespace {
std::vector<std::function<void()>> clearers;
}

void GameUtils::ClearWithScene(std::function<void()> clear) { clearers.push_back(std::move(clear)); }

void GameUtils::EventHandlerIni() {
  for (const auto& clear : clearers) clear();
}
