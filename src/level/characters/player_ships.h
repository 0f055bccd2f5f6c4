#pragma once

#include "platform/engine.h"

/// The ships of a player as the stage asks for them: where they fly, and how many there are. The ship's floor fills
/// it. `Player` is the player's own, none until its ships are made.
class PlayerShips : public Component {
 public:
  inline static Ref<PlayerShips> Player;

  virtual int GetNumOfPlayer() const = 0;
  /// Told of every change-ship drop.
  virtual void CheckChangeGroupShip() {}
};
