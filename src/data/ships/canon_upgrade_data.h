#pragma once

#include "platform/engine.h"

struct CanonUpgarde {
  float percentDamageBonnus = 0;  // of the ship's base damage
};

/// The damage that power levels add: level n has the first n rows, and max power all 20.
class CanonUpgardeDatabase : public Asset {
 public:
  std::vector<CanonUpgarde> canonsUpgrade;

 private:
  void Validate(Validator& validator) const override;
};
