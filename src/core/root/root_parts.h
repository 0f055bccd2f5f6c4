#pragma once

#include "core/root/game_controller.h"

// The root's parts that much of the game reaches for. Each is there from the root's start to the end of the run, and
// using one before that throws.

inline GameController& Root() { return *GameController::instance; }
/// The player's profile: purses, ships and progress.
inline UserProfile& Wallet() { return *Root().userProfile; }
/// The content's tables of ships, items and rewards.
inline DataContants& Tables() { return *Root().dataContants; }
/// What the player buys and is given.
inline InappController& Grants() { return *Root().iapController; }

/// For a part that the root holds on its own node and that is reached before the root may exist: `Instance()` is
/// none until then.
template <class Part>
class OnRoot {
 public:
  static Ref<Part> Instance() { return GameController::instance ? GameController::instance->Get<Part>() : nullptr; }
};
