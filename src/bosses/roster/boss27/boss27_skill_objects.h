#pragma once

#include "level/characters/base_character.h"

/// The figures that wait out of sight at the two sides of the field and slide in when an attack of boss 27 calls them.
/// One of them faces right or left by the sign of its turn, and hides on that side. They stand apart from the boss, so
/// that they keep still while it moves, and go when it goes; from its fall on they harm nobody.
class Boss27SkillObjects : public Component {
 public:
  std::vector<Ref<Skeleton>> listSkillObject;
  std::string idleAnim, attackAnim;
  float hidePosX = 5;  // units from the middle

  void MoveToHidePosX(float moveTime);
  /// Only those with a position come out; each keeps its x until its slide.
  void MoveToAttackPos(float moveTime, const std::vector<Vec2>& attackPos);
  /// Strikes once, and a second later stands at ease again.
  void Attack(Ref<Skeleton> skill);
  void SetAnimState(Ref<Skeleton> skill, bool attack);

  void Validate(Validator& validator) const override;

 protected:
  void OnFirstFrame() override;

 private:
  /// They go with the boss.
  Routine Outlive();
  float HideX(Ref<Skeleton> skill) const { return skill->Rotation().z > 0 ? hidePosX : -hidePosX; }

  Ref<BaseCharacter> boss_;
};
