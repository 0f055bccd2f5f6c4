#pragma once

/// What the stage asks of an enemy, besides what every character has: it is stunned by a mind blow, killed off with
/// its wave, and carries the pickups that its flight group hands out. Rocks, gifts and ships are no enemies.
class IEnemy {
 public:
  bool isDropChangeShipItem = false, isDropChangeMiniShipItem = false;

  /// Blows it up and pools it, with no message and no score.
  virtual void OnKill() = 0;
  /// Asks its formation, which says yes to one death only.
  virtual bool isDropMaxPowerItem() = 0;
  virtual void SetDropMaxPowerItem(bool drops) = 0;

 protected:
  ~IEnemy() = default;
};
