#pragma once

#include "platform/engine.h"

class InfinityItemData;
class MainCharacterController;

/// Holds a ship that an enemy has captured. Set free, the ship joins the player for a while and then flies off.
class SecondShipController : public Component {
 public:
  Ref<MainCharacterController> ship;

  /// Makes a ship of that kind, with its first weapon set, and holds it. It is never one of the player's own.
  void Capture(Ref<InfinityItemData> kind);
  /// The carrier is down. The ship stays with the player for `timeFlyOut` seconds.
  void OnHit(float timeFlyOut);
  void Despawn();

 private:
  void SetShip(Ref<MainCharacterController> captive);
  void SetFighting(bool fighting);
  Routine Escape(float timeFlyOut);
  Routine FlyOut();
  Routine FlyToMainPlayer();
  Routine FlyOutFlyAway();
};
