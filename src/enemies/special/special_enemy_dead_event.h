#pragma once

#include "enemies/base_enemy.h"

class TrelBaseShot;

/// Leaves a bullet pattern where it dies, and may split into two smaller enemies.
class SpecialEnemyDeadEvent : public BaseEnemy {
 public:
  // The two halves fly apart for 2 s, to 0.7 units either side and 0.4 higher.
  static constexpr float kSplitSeconds = 2, kSplitX = 0.7f, kSplitY = 0.4f;

  Optional<TrelBaseShot> trelShootDead;
  bool isCreateEnemy = false;
  Optional<TemplateOf<BaseEnemy>> prefEnemy;  // of its own, which does not split again

  void OnFirstFrame() override;
  void OnDeath() override;
  void Validate(Validator& validator) const override;

 private:
  void Split();
};
