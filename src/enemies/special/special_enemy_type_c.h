#pragma once

#include "enemies/base_enemy.h"

/// Aims at the first point of its path, shows a warning line while it cannot be hurt, then dashes there.
class SpecialEnemyTypeC : public BaseEnemy {
 public:
  static constexpr float kAlertSeconds = 1.25f;

  Ref<Node> gojAlertBeam;

  /// Only the path's first point counts, unmirrored.
  void MoveByPath(const PathData& path, OnArrive onCompletePath, bool flipX) override;

  void Validate(Validator& validator) const override;

 private:
  Routine AlertAndDash(Vec3 target, OnArrive onCompletePath);
};
