#pragma once

#include "platform/engine.h"

/// What the map asks of the co-op lobby, which lives on the root and fills this when it is made.
class CoopLobby {
 public:
  inline static Ref<CoopLobby> instance;

  /// The play-together button, with a ticket left.
  virtual void ButtonInvite() = 0;
  /// The search given up.
  virtual void ButtonLeft() = 0;
  /// The boss-mode box closed while connecting.
  virtual void CancelConnecting() = 0;

 protected:
  ~CoopLobby() = default;
};
