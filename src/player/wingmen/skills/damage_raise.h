#pragma once

#include "platform/engine.h"

class BaseMiniShip;
class MainCharacterController;

/// A raise of damage, by a percentage of the base damage, that can be taken back. A change of power wipes a ship's
/// raise and a new arrival a wingman's, so it takes back only what is still there.
class DamageRaise {
 public:
  void RaiseShips(float percent);
  void RaiseWingmen(float percent);
  void Undo();

 private:
  struct OfShip {
    Ref<MainCharacterController> ship;
    int epoch;
    float main, sub;
  };
  struct OfWingman {
    Ref<BaseMiniShip> wingman;
    int epoch;
    float amount;
  };

  std::vector<OfShip> ships;
  std::vector<OfWingman> wingmen;
};
