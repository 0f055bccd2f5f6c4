#pragma once

#include "platform/engine.h"

class InfinityItemData;
class MainCharacterController;

/// Carries one ship for each entry of the catalogue, of which one flies. The container moves; the ships ride on it.
class BaseShipContainer : public Component {
 public:
  int CurrentPlayerIndex = 0;
  int numLaneBulletCurrent = 1;  // among which the current weapon set shares the ship's damage

  /// None before the ships are made.
  Ref<MainCharacterController> GetCurrentMainCharacter() const;
  const std::vector<Ref<MainCharacterController>>& GetShipInUsed() const { return _shipsInUsed; }
  int GetNumOfPlayer() const { return static_cast<int>(_shipsInUsed.size()); }
  bool isPlayerLive() const;
  /// What max power shows behind the current ship; may be none.
  Ref<Sprite> GetCurrentWingSprite() const;
  void setShot(bool canShot);

 protected:
  /// It waits, switched off, until it is the one that flies.
  Ref<MainCharacterController> AddShip(Ref<InfinityItemData> data);

  std::vector<Ref<MainCharacterController>> _shipsInUsed;
};
