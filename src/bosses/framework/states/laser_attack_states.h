// Attacks that fire beams and lasers. Each may be left at any moment, and then leaves nothing firing.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "bosses/framework/states/base_boss_state.h"
#include "core/helpers/zelk.h"
#include "level/waves/path_data.h"

class TargetBeamCustomShoot;

/// Each target beam fires at a point of its own in `randomPos`, for `attackTime` seconds.
class BossLightningBeamAttack : public BaseBossAttackState {
 public:
  bool standOnAttack = false;  // the boss stops moving meanwhile
  float attackTime = 3;        // seconds
  RandomPosOnArea randomPos;   // where in the world the beams strike
  std::vector<Ref<TargetBeamCustomShoot>> listTargetBeam;

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 protected:
  void StartAttack();
  void StopAttack();
  void EndState();

 private:
  Routine Clock();

  float _currentAttackTime = 0;  // seconds left
};

/// The lasers of its configurations fire after `delayLazer`, and the boss sweeps them along its path.
class BossLazerAttack : public BaseBossAttackState {
 public:
  float totalAttackTime = 5;           // seconds
  float delayLazer = 1;                // seconds before the lasers, in which their effects warn
  float delayMoveOnStartLazer = 0.5f;  // seconds from the lasers to the sweep
  MovePath movePath;
  std::vector<CustomAttackConfig> lazerConfigs;

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  void FireLazers() const;
  /// The warning, the lasers and the sweep.
  Routine Attack();
  /// A clone fires and ends by the clock, and leaves the moves to its owner's boss.
  Routine CloneAttack();

  float currentAttackTime = 0;  // seconds left
  float currentDelayLazer = 0;  // seconds left of the warning
};

/// As `BossLazerAttack`, with bullet patterns all the while.
class BossLazerAttackExtend : public BossLazerAttack {
 public:
  std::vector<TrelAttackConfigA> listTrelAttackConfig;

  void OnEnter() override;
};

/// A warning, the first laser for `timeTurnOffEffect` seconds, and a second in which the boss recovers.
class BossMutilLaserAttack : public BaseBossAttackState {
 public:
  std::vector<Ref<Node>> lazer;        // each carries its own harmful collider
  std::vector<Ref<Node>> lazerEffect;  // shown with the warning and the laser
  Ref<Node> alertMid;
  float timeTurnOffEffect = 3;  // seconds

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack();
  void HideAll() const;
};
