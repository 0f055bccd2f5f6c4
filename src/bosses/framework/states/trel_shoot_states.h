// Attacks with patterns of bullets.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "bosses/framework/states/base_boss_shoot_state.h"

/// Runs its pattern guns, whose first volleys come a second or more after it starts them.
class BossTrelShoot : public BaseBossShootStateA {
 public:
  std::vector<TrelAttackConfigB> listTrelAttackConfig;

 protected:
  void StartAttack() override;
  void StopAttack() override;
};

/// Sets off along its path at once, fires on for a while after its time, and then goes back to where it began.
class BossTRELShootBossMove : public BossTrelShoot {
 public:
  void OnEnter() override;

 private:
  void EndState() override;
  Routine GoBack();

  Vec3 originPos{0};
};

class SnakeTargetRunning;

/// Sends a snake along another path while it fires: its runner steers for `tweenPath` from then on.
class BossTRELSnakeShoot : public BossTrelShoot {
 public:
  Optional<SnakeTargetRunning> targetRunning;
  std::vector<Ref<PathPlayer>> deactivePath;
  Ref<PathPlayer> tweenPath;

 private:
  void StartAttack() override;
};

/// A wind-up, then `attackSecond` in a loop, whose first event "attack" fires one volley.
/// As the boss weakens the volley grows, and from its next turn on the attack lasts longer.
class BossTRELShootingEndAnimation : public BaseBossShootStateA {
 public:
  std::string attackSecond;
  std::vector<Ref<TrelBaseShot>> listTrelAttackConfig;

  void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  void StartAttack() override;
  void StopAttack() override;
  void Arm();

  bool armed_ = false;
};
