#pragma once

#include "platform/engine.h"

/// The figures of one kind of enemy, before the level and the difficulty scale them.
class EnemyDatabase : public Asset {
 public:
  int ID = 0;
  bool LookOnMove = true;  // it turns along its flight
  float HP = 1;
  float bulletSpeed = 1;    // units a second
  Vec3 rotationOnHouse{0};  // degrees; how it stands at the end of a path

 private:
  void Validate(Validator& validator) const override;
};
