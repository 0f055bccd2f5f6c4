// Two attacks of the seasonal bosses that add one thing each to an attack of the framework.
#pragma once

#include "bosses/framework/states/custom_shoot_states.h"
#include "enemies/actors/follow_green_line.h"

/// Guns, while a border shows on the field.
class BossSoccerShootState : public BossCustomShootStateA {
 public:
  Template prefabBorder;  // saved inactive
  Ref<Node> border;       // made once, and shown only during the attack

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;
};

/// The boss's green laser frame stops its spin and lunges at the ship, corner by corner, while the attack lasts.
class BossStateGreenLine : public BaseBossShootStateA {
 public:
  Ref<FollowGreenLine> followGreenLine;

 protected:
  void StartAttack() override;
  void StopAttack() override;
};
