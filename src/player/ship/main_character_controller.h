#pragma once

#include "data/ships/shop_data.h"
#include "level/characters/player_ships.h"
#include "player/weapons/weapon.h"

class BaseShipContainer;

/// The animations of a ship's skeleton.
ENUM(CharacterState, idle, appear, attack);

/// One of the player's ships: it fires its weapon sets, draws coins in, and dies of one hit.
class MainCharacterController : public PlayerShip, public Flyable {
 public:
  /// The highest power level, and the one that max power counts as.
  static constexpr int kTopLevel = 19;

  Ref<Skeleton> skeAnimation;
  Ref<BoxCollider> boxEatItem;  // collects pickups
  Ref<::WeaponDatabase> WeaponDatabase;
  SubWeaponsInstance _currentSubWeapon;  // fires beside the main set at every power level
  Optional<Particles> muzzleParticle;
  LayerMask layerMaskItem;  // where the coin magnet looks

  // Set by its container.
  Ref<BaseShipContainer> container;
  Ref<InfinityItemData> Data;
  int indexIDShip = 0;
  int MaxPower = 1;      // how many of the weapon sets this pilot has earned
  bool isClone = false;  // a partner's copy, which is only for show
  bool isGuest = false;  // a freed captive, whose death is only its own

  bool canShootWeaponMain = false;
  int currentLevel = 0;
  // Added to the hangar's damage. `Upgrade` works them out from nothing.
  float bonnusDamage = 0, bonnusSubDamage = 0;
  int bonusEpoch = 0;  // goes up each time that it does

  int Upgrade(int index, bool isUseMaxPower, bool isTestShip) override;
  int MaxPowerLevel() const override { return MaxPower; }
  void SetWeapon(int index);
  /// An index out of range means the first set.
  void SwitchWeapon(int toWeaponIndex);
  void StopCurrentWeapon() override { _currentWeapon.StopShoot(isClone); }
  const WeaponsInstance& GetCurrentWeapon() const { return _currentWeapon; }
  int GetCurrentLaneBulletShooting() const { return LanesOf(currentLevel); }
  int GetCurrentLaneMaxBulletShooting() const { return LanesOf(MaxPower - 1); }
  /// Of one volley, before it is shared among the lanes.
  float MainDamage() const;
  float SubDamage() const;

  void SetStage(CharacterState state, bool loop);
  void SetStageChangeShip();

  /// Never direct: a protected ship takes nothing.
  void TakeDamage(float dame, bool directDam) override;
  void OnDeath() override;
  void OnDeadClone();
  /// Dies if it is inside an enemy, as it may be when its protection ends.
  bool CheckColliderEnemy();

 private:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnTriggerEnterAction(Ref<Collider> other) override;
  void AttractCoin();
  void Fire();
  void SumBonuses(int rows);
  int LanesOf(int set) const;

  WeaponsInstance _currentWeapon;
  bool isSub = false;  // the sub weapons are armed
};
