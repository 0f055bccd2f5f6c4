#pragma once

#include "platform/engine.h"

/// One gun of a ship or a supporter. `isClone` marks a partner's copy, whose shots do no damage.
class IWeapon : public Record {
 public:
  /// The stem of its stored keys.
  virtual std::string WeaponId() const = 0;
  /// Seconds that a supporter fires it for.
  virtual float TotalTime() const { return -1; }
  /// Each time its set becomes the current one.
  virtual void InitWeapon(Ref<Node> ship, bool isClone) = 0;
  /// Every frame while the ship fires, from the muzzle `owner`. True when this frame brought a shot.
  virtual bool Shoot(Ref<Node> owner, bool isClone) = 0;
  /// Stops whatever it keeps running.
  virtual void StopShoot(bool isClone) {}
  /// Fills its pools ahead of play.
  virtual void PreloadObject() {}
  /// How many bullets one shot counts as, when the ship's damage is shared out.
  virtual int GetNumLanesBullet() const { return 1; }
};

/// Weapons that fire together.
struct WeaponsInstance {
  std::vector<Owned<IWeapon>> weaponArray;

  /// A ship fires a clone, so that the weapons' clocks and targets are its own.
  WeaponsInstance Clone() const;
  void InitWeapon(Ref<Node> ship, bool isClone);
  void Shoot(Ref<Node> owner, bool isClone);
  void StopShoot(bool isClone);
  int GetNumLanesBullet() const;
};

using SubWeaponsInstance = WeaponsInstance;

/// A ship's main weapons: set i at power level i, and the last one at max power.
class WeaponDatabase : public Asset {
 public:
  std::vector<WeaponsInstance> arsenalArray;
};
