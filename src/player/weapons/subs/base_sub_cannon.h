#pragma once

#include "player/weapons/cannons/default_canon.h"

/// A ship's second gun. It fires beside the main set at every power level, and shares out the ship's sub damage.
class BaseSubCannon : public DefaultCanon {
 protected:
  void Validate(Validator& validator) const override;
  /// Into how many shares the sub damage is cut.
  virtual int Divisor() const { return static_cast<int>(bulletProps.size()); }

 private:
  float BulletDamage(const MainCharacterController& ship) const override;
};
