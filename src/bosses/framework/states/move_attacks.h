// Attacks in which the boss itself is the weapon: it dives, charges, rams behind a ring or chases the ship. Each ends
// its moves and timers when it is left, so that a boss that dies mid-move only falls apart.
#pragma once

#include "bosses/framework/dot_move_linear.h"
#include "bosses/framework/states/base_boss_shoot_state.h"

/// Dives to a height, blinks a warning for two seconds, shows its bullet object and, ten seconds later, rises.
/// Without its `alert` and `effect` it does nothing at all. Leaving it hides all three.
class BossMoveAttackNormal : public BaseBossAttackState {
 public:
  DotMoveLinear moveAttack;  // to (0, pos)
  Optional<Node> bulletObj;  // shown after the warning, for as long as the boss stays down
  Optional<Node> effect;
  DotMoveLinear moveToIdle;  // to the height pos
  Optional<Node> alert;
  bool isBlink = false;  // the alert's last blink

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack();
  void Blink();

  Task blinking_;
};

/// Charges down off the screen at an event of its animation, and comes back in from the top.
class BossMoveAttackA : public BaseBossAttackState {
 public:
  std::string eventStartAttack;
  DotMoveLinear moveAttack;  // to the height pos
  float delayComeback = 0;   // seconds off the screen
  float comebackPosY = 8;    // where it comes back from
  DotMoveLinear moveToIdle;  // to the height pos

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  Routine Charge();
};

/// Runs to the side behind its ring, which kills on touch, dashes at the ship and goes back up. The ring is on only in
/// this state; what it does to the ship is the ring's own affair.
class BossStateMoveAttackCirclePower : public BaseBossAttackState {
 public:
  DotMoveLinear moveAttack;  // its time and ease
  Ref<Drawable> CirclePower;
  DotMoveLinear moveToIdle;  // to the height pos
  Ref<Collider> circleCol;

  void OnEnter() override;

 private:
  Routine Ram();
  void SetRing(bool on) const;

  Vec3 stageDimensions{0};  // the top right corner of the screen
  float direct = 0;         // the side that it runs to
};

/// Dashes at the ship four times, 1.4 s apart, at 3.4 units a second.
class BossChasePlayer : public BaseBossShootStateA {
 public:
  static constexpr float kSpeed = 3.4f;   // units a second
  static constexpr float kPeriod = 1.4f;  // seconds between dashes
  static constexpr int kDashes = 4;

  Vec3 player{0};  // where it last dashed to

  /// Its dashes are the state's: they end as its end hands over to idling.
  void OnEnter() override;

 private:
  Routine Chase();
  void DashAtShip();
};
