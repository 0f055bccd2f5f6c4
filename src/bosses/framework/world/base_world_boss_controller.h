// A world boss is a timed damage race inside a level: it cannot die. For `bossTime` seconds every hit adds to a
// damage total and empties a bar that refills when it runs out. When the time is up the boss stops firing, the total
// goes to the score, and the boss flies away and ends its wave.
#pragma once

#include "bosses/framework/actions/boss_action_type_a.h"
#include "bosses/framework/actions/path_boss_controller.h"

/// The race, with no attacks of its own.
class BaseWorldBossController : public PathBossController {
 public:
  float bossTime = 50;  // seconds that the race lasts
  float totalDmgTaken = 0;
  float hpBarAmount = 500;  // damage that empties the bar
  MovePath runAwayPath;     // flown when the time is up

  void TakeDamage(float dame, bool directDam) override;
  float TimeLeft() const { return currentBossTime; }
  float BarLeft() const { return currentHpBarAmount; }

 protected:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
  void GameEndWork() override;
  /// The time is up; once.
  virtual void OnBossTimeEnd();
  /// The race begins.
  virtual void OnReadyFight();
  bool IsRacing() const { return currentBossTime > 0; }
  bool IsFighting() const override { return IsRacing(); }
  /// Counts the time down to its end, and shows it.
  Routine Race();
  /// Along `runAwayPath`, after which the wave goes on.
  Tween RunAway(float shakeSeconds);

  float currentBossTime = 0;  // seconds left; 0 until the race begins
  float currentHpBarAmount = 0;

 private:
  void CallAction();
  Routine CrBossAppear();
  /// Out of sight, the wave goes on.
  void Leave();

  float _currentDelayUpdateTime = 0;  // seconds to the next showing of the time
  bool scoreStored_ = false;
};

/// A world boss that plays a list of actions, as the action-list boss does, for as long as the race runs.
class WorldBossTypeAController : public BaseWorldBossController {
 public:
  int startActionIndex = 0;
  float idleTime = 3;                         // seconds between two actions
  std::vector<std::string> attackAnimations;  // indexed by the actions' `animAttackIndex`
  std::vector<std::string> skeletonEvents;    // indexed by their event indices
  std::vector<BossActionTypeA> listBossAction;

 protected:
  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;
  void OnReadyFight() override;
  void GameEndWork() override;

 private:
  ActionPlayer actions_{*this, listBossAction, attackAnimations, skeletonEvents, idleTime, {.worldBoss = true}};
};
