// The actions of a boss that plays a list of them instead of running states: each is a number of attacks in a row,
// and each attack plays an animation while the action's guns fire. An attack ends with its animation, after a time,
// or at an event of its animation. Between the attacks and the actions the boss flies its paths.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "level/waves/path_data.h"

class PathBossController;
struct SkeletonCheck;

struct BossActionTypeA {
  NESTED_ENUM(EndAttackType, AnimComplete, Time, EventEndAttack);

  bool randomAttackNumber = false;  // draws the number of attacks from `minAttackNumber` to `attackNumber`
  int minAttackNumber = 1;
  int attackNumber = 1;
  float delayPerAttack = 0.5f;  // seconds after each attack
  bool overideIdleTime = false;
  float idleTime = 0;            // seconds after the action, with `overideIdleTime`
  Vec2 rangeAttackDelayTime{0};  // seconds before the first attack, drawn from x to y
  bool stopMoveOnShoot = false;  // holds the boss on its path while it attacks
  MovePath movePath;             // flown during the action, when its time is above 0
  int animAttackIndex = 0;       // in the boss's `attackAnimations`
  int attackAnimLayer = 0;
  float attackAnimSpeed = 1;
  bool useEventStartAttack = false;  // the guns wait for an event of the animation
  int eventStartAttackIndex = 0;     // in the boss's `skeletonEvents`
  EndAttackType endAttackType = EndAttackType::AnimComplete;
  bool randomAttackTime = false;
  float minAttackTime = 0;
  float attackTime = 0;  // seconds, when it ends by time
  int eventEndAttackIndex = 0;
  std::vector<BossAttackConfigTypeA> bossAttackController;

  /// The indices fit the boss's names, and its animations and events are in its skeleton.
  void CheckNames(const SkeletonCheck& check, const std::vector<std::string>& attackAnimations,
                  const std::vector<std::string>& skeletonEvents, Validator& validator) const;
};

/// Plays the records of a boss. The action-list boss and the first world boss share it, and differ in small ways.
class ActionPlayer {
 public:
  struct Rules {
    bool worldBoss = false;  // counts attacks in fractions, and keeps the animation's speed and the set attack time
  };

  /// Of the boss's own fields: `idleTime` is its idle between two actions.
  ActionPlayer(PathBossController& boss, std::vector<BossActionTypeA>& actions,
               const std::vector<std::string>& attackAnimations, const std::vector<std::string>& skeletonEvents,
               const float& idleTime, Rules rules)
      : boss_(boss),
        actions_(actions),
        attackAnimations_(attackAnimations),
        skeletonEvents_(skeletonEvents),
        idleTime_(idleTime),
        rules_(rules) {}

  /// The first action, after an idle of 2 s. A first index beyond the list is 0.
  void Begin(int startActionIndex);
  /// Any action but the last, unless there is only one.
  void StartRandomAction();
  /// Nothing for an index outside the list.
  void StartAction(int actionIndex);
  void StartCurrentActionAttack();
  void StopCurrentActionAttack();
  /// Stops every gun of every action, and takes the pattern guns away.
  void DestroyGuns();

  /// The look of every pattern gun's bullets; none keeps each pattern's own.
  Optional<Sprite> bulletSprite;
  /// Whether it may go on: the boss lives, and its race, if it has one, runs.
  std::function<bool()> alive;

  int currentActionIndex = 0;
  float currentAttackNumber = 0;  // attacks left in the running action

 private:
  Routine HandleAction();
  /// Lowers the seconds by the frame time while alive and not below 0, one frame at a time.
  Routine Countdown(float seconds);
  /// Until the boss's skeleton next fires `event`, or the boss may go on no more; `heard` says which.
  Routine EventFires(bool& heard, std::function<bool(const std::string&)> event);
  /// The same for the running action's attack animation's next completion, which `attackAnimComplete` tells.
  Routine AttackAnimationEnds();
  const BossActionTypeA* Current() const;
  const std::string& AttackAnimation() const;
  float AttackTime(const BossActionTypeA& action) const;

  PathBossController& boss_;
  std::vector<BossActionTypeA>& actions_;
  const std::vector<std::string>& attackAnimations_;
  const std::vector<std::string>& skeletonEvents_;
  const float& idleTime_;
  Rules rules_;
  bool hasAction_ = false;
  bool eventAttackPass = false, eventEndAttackPass = false, attackAnimComplete = false;  // the waits write them
};
