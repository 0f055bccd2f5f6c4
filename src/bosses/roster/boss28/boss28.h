// Boss 28 plays whole sequences of attacks, and grows fiercer with the number of attacks that it has made.
#pragma once

#include "bosses/framework/mission/mission_bosses.h"

class BaseEnemy;

/// For one difficulty level of an attack: how many it sends, and how tough they are.
struct DifficultBoss28 {
  int hardValue = 0;
  int numberEnemy = 0;
  int healthEnemy = 0;  // a multiplier of their hit points
};

/// Plays one of `listAttackPhase` through, its first entry once more, and then draws the next sequence. Its level
/// `hardValue` rises by one, at most, each time that the attacks made reach the next of `difficultBoss`.
class Boss28 : public MissionBossTypeB {
 public:
  int numberAttack = 0;
  int hardValue = 0;
  std::vector<int> difficultBoss;                 // numbers of attacks
  std::vector<std::vector<int>> listAttackPhase;  // indexes into its attacks
  int phaseCurrent = -1;
  int attackCurrent = 0;
  bool isEndPhase = true;

  using MissionBossTypeB::CallActionAttack;
  void CallActionAttack() override;
  void Validate(Validator& validator) const override;

 protected:
  /// Every fight begins at full strength.
  void OnFirstFrame() override;
  /// What its attacks sent goes with it.
  void OnBossDeath() override;
};

/// An attack of boss 28, which takes its numbers from the boss's level as it begins.
class Boss28AttackState : public BaseBossAttackState {
 public:
  Ref<Boss28> thisBoss;
  std::vector<DifficultBoss28> difficultBoss;
  int hardValue = 0;
  float enemyMultiHP = 5;

  void Validate(Validator& validator) const override;

 protected:
  /// Takes the multiplier, and the count if given, of the last row for the boss's level. Gives the rows that match.
  int LookUpDifficulty(int* count = nullptr);
  /// Loads the level's first record into an enemy, brings it into play, and lets it be hurt however it left the pool.
  void SetUpEnemy(Ref<BaseEnemy> enemy) const;
  /// Idles, and then the boss chooses again.
  void HandBack() const { GoIdle(overideIdleTime); }
};

/// Its routine runs on the boss, and its waits end the attack once the state has been left.
class Boss28RunningState : public Boss28AttackState {
 public:
  Optional<AudioClip> audioEnemySpawn;

 protected:
  /// Starts its routine, in place of any that an earlier entry left.
  void Begin(Routine attack);
  /// Counts the time down a frame at a time, and stops counting once the state has been left.
  Routine FrameWait(float seconds) const;

 private:
  Scope running_;  // on the boss, not the state's: it runs on after the state, until the boss falls
};
