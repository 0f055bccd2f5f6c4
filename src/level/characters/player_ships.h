#pragma once

#include "level/characters/base_character.h"
#include "platform/engine.h"

/// A player's ship as the stage drives it. The ship's floor fills it.
class PlayerShip : public BaseCharacter {
 public:
  /// Sets the power level, with its bonuses and weapon set. Gives `index` as limited, even at max power.
  virtual int Upgrade(int index, bool isUseMaxPower, bool isTestShip) = 0;
  /// How many of the weapon sets its pilot has earned.
  virtual int MaxPowerLevel() const = 0;
  /// The sub weapons go on.
  virtual void StopCurrentWeapon() = 0;
};

/// The ships of a player as the stage asks for them: where they fly, how many there are, and what the level's flow
/// does with them. The ship's floor fills it. `Player` is the player's own, none until its ships are made; `Partner`
/// the co-op partner's copy, none without one.
class PlayerShips : public Component {
 public:
  inline static Ref<PlayerShips> Player, Partner;

  float percentChangeGruop = 20;  // see `ShipGroups`

  virtual int GetNumOfPlayer() const = 0;
  /// Told of every change-ship drop.
  virtual void CheckChangeGroupShip() {}
  /// The level gives the player a say over the ship, and takes it back.
  virtual void AllowControl(bool /*allowed*/) {}

  /// Flies the ship in: it fires after 2.35 s, and its bubble lasts 4 s.
  virtual void StartGame() = 0;
  /// The same after a second's pause.
  virtual void RestartGame() = 0;
  /// Parks the container after the last life.
  virtual void OnPlayerDead() = 0;
  /// Gives the new ship's power level. An index out of range is ignored.
  virtual int SwitchShip(int index, bool isUseMaxPower) = 0;
  /// None before the ships are made.
  virtual Ref<PlayerShip> CurrentShip() const = 0;
  /// Every ship that has flown in this level.
  virtual std::vector<Ref<PlayerShip>> ShipsInUse() const = 0;
  /// What max power shows behind the current ship; may be none.
  virtual Ref<Sprite> GetCurrentWingSprite() const = 0;
  virtual void setShot(bool canShot) = 0;
};
