#pragma once

#include "player/control/controlable.h"
#include "player/ship/base_ship_container.h"
#include "player/ship/ship_groups.h"

/// The player's place in the level, at which everything aims. It flies the ship in, protects it and changes it.
class PlayerContainer : public BaseShipContainer, public IControlable {
 public:
  inline static Ref<PlayerContainer> Instance;

  float speed = 20;            // units a second, when it follows the finger
  Ref<Node> EffectChangeShip;  // restarts at each pickup

  bool isLeftEmpty = true, isRightEmpty = true;
  bool isActivingShield = false;
  float timeActiveShield = 0;  // seconds left

  /// Makes the ships and chooses the first. Nothing flies until `StartGame`.
  void Init();
  int SwitchShip(int index, bool isUseMaxPower) override;

  /// Adds to a running shield. `isPow` brings 3 s of max power; `isActiveShieldItem` uses up the equipped shield.
  void ActiveShield(float timeActive, bool isPow, bool isActiveShieldItem);
  void StopActiveShield();
  /// A supporter's protection, which comes and goes by itself beside the others.
  void SetGuarded(bool guarded);
  void ActivePow(float timeActive);
  bool CanTakeDamage() const;

  Vec3 MoveTo(Vec3 position) override;
  Vec3 MoveQuickTo(Vec3 position) override;
  /// Where the finger can take it.
  Bounds Reach() const { return reach; }

  void AllowControl(bool allowed) override;
  void CheckChangeGroupShip() override { groups.CheckChangeGroupShip(percentChangeGruop); }
  int GetRandomNextShipIndex() { return groups.GetRandomNextShipIndex(); }

 private:
  void OnUpdate() override;
  /// Until the shield's time, however lengthened, runs out.
  Routine Shield();
  int StartingShipId();
  int GetIdRentShip();
  void Park() override;
  int PowerLevel() const override;
  Routine ProtectSpawn() override;
  void ApplyProtection();
  void UseShieldItem(float timeActive);

  Bounds reach;
  ShipGroups groups;
  bool isSpawnProtected = false, isGuarded = false;
  Task shielding_;
};
