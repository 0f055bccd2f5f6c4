#pragma once

#include "bosses/framework/states/base_boss_state.h"
#include "level/waves/path_data.h"

/// An attack that lasts for a time or for one playing of its animation. Its subclasses start and stop the guns.
class BaseBossShootStateA : public BaseBossAttackState {
 public:
  NESTED_ENUM(HandleAttackType, Time, Animation);

  HandleAttackType handleAttackType = HandleAttackType::Time;
  bool useEventStartAttack = false;
  std::string eventStartAttack;
  bool useEventEndAttack = false;  // only when it lasts for its animation
  std::string eventEndAttack;
  bool randomAttackTime = false;
  float attackTime = 0, maxAttackTime = 0;  // seconds
  bool standOnAttack = false;
  bool useMovePath = false;
  MovePath movePath;

  void OnEnter() override;
  void OnExit() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  virtual void StartAttack();
  /// Also runs as it is left, so maybe twice.
  virtual void StopAttack();
  virtual void EndState() { GoIdle(overideIdleTime); }

  bool IsTimed() const { return handleAttackType == HandleAttackType::Time; }
  float GetAttackTime() const { return randomAttackTime ? Random::Range(attackTime, maxAttackTime) : attackTime; }
  /// The whole attack: its animation, its move, its start, and `Lasts`.
  Routine Attack();
  /// Plays `attackAnim` and takes its time.

  void BeginClock();
  /// Starts it on each start event and stops it on the end event, and then waits out its time or one playing of
  /// its animation, to `EndState`.
  Routine Lasts();
  /// Takes `movePath`, if it uses one, in place of all the boss's moves.
  void BeginMove(float delay);
  /// What the attack does over time, in place of what it did before. Stopping the attack or leaving the state ends it.
  void RunAttack(Routine routine);
  /// For an attack whose animation is a wind-up: lets it play out once, and then `then`, unless the attack has stopped.
  void AfterWindUp(Action then);
  /// What plays on its track.
  Ref<TrackEntry> AttackEntry() const { return BossSkeleton()->Current(attackAnimLayer); }
  /// In its last half second, in which an animation may lead back to idling.
  bool IsWindingDown() const { return IsCurrent() && _currentAttackTime <= 0.5f; }

  float _currentAttackTime = 0;  // seconds left, which the clock counts down

 private:
  Scope attack_;  // inside the state's
};
