#pragma once

#include "player/weapons/cannons/default_canon.h"

/// Its bullets pass through what they hit. It counts as one lane, so every further lane multiplies its damage.
class PiercingCannon : public DefaultCanon {
 public:
  void PreloadObject() override {}
  int GetNumLanesBullet() const override { return 1; }

 private:
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;
};

/// Each bullet leaves a little to one side of its lane.
class GatlingCannon : public DefaultCanon {
 public:
  float offsetXPos = 0;  // at most

  void PreloadObject() override { KeepReady(5); }

 private:
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;
};

/// Launches homing missiles, lane after lane.
class DefaultMissile : public DefaultCanon {
 public:
  void PreloadObject() override { KeepReady(10); }

 private:
  void Validate(Validator& validator) const override;
  void FireVolley(Ref<Node> owner, bool isClone) override { FireInTurn(owner, isClone, kMissileGap); }
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;
};
