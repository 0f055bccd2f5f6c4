#pragma once

#include "level/characters/player_ships.h"
#include "platform/engine.h"

class InfinityItemData;
class MainCharacterController;

/// Carries one ship for each entry of the catalogue, of which one flies. The container moves; the ships ride on it.
class BaseShipContainer : public PlayerShips {
 public:
  // Where a co-op match starts: the room member's, and the room master's.
  static constexpr Vec3 posPlayerLeft{-1.5f, -10, 0}, posPlayerRight{1.5f, -10, 0};

  Ref<Node> Effect;                     // the bubble of a shield and of spawn protection
  Ref<Node> posLeftSide, posRightSide;  // where wingmen fly

  bool isPlayerDead = false;  // parked below the screen
  bool isMiniShipCanFollow = true;
  int CurrentPlayerIndex = 0;
  int numLaneBulletCurrent = 1;  // among which the current weapon set shares the ship's damage

  /// A new ship, switched off.
  static Ref<MainCharacterController> MakeShip(Ref<InfinityItemData> data, Ref<Node> parent);

  void StartGame() override;
  void RestartGame() override;
  void OnPlayerDead() override;
  int SwitchShip(int index, bool isUseMaxPower) override;

  /// None before the ships are made.
  Ref<MainCharacterController> GetCurrentMainCharacter() const;
  Ref<PlayerShip> CurrentShip() const override;
  const std::vector<Ref<MainCharacterController>>& GetShipInUsed() const { return _shipsInUsed; }
  std::vector<Ref<PlayerShip>> ShipsInUse() const override;
  int GetNumOfPlayer() const override { return static_cast<int>(_shipsInUsed.size()); }
  bool isPlayerLive() const;
  Ref<Sprite> GetCurrentWingSprite() const override;
  void setShot(bool canShot) override;

 protected:
  /// It waits, switched off, until it is the one that flies.
  Ref<MainCharacterController> AddShip(Ref<InfinityItemData> data);
  /// Puts it below the screen.
  virtual void Park() = 0;
  virtual int PowerLevel() const = 0;
  virtual Routine ProtectSpawn() = 0;
  /// At the end of a fly-in's rise.
  virtual void OnRisen() {}

  std::vector<Ref<MainCharacterController>> _shipsInUsed;

 private:
  Routine FlyIn(bool afterPause);

  Task flyIn, spawnProtection;
};
