/*
 * Chooses boss 28's attacks from fixed sequences, counts them, and raises the level hardValue as
 * the count grows. An attack looks up its row for that level, and SetUpEnemy applies the
 * multiplier found there to an enemy. So LookUpDifficulty has to run before SetUpEnemy, or the
 * default or the multiplier of an earlier lookup still holds.
 */
#include "bosses/roster/boss28/boss28.h"

#include "bosses/roster/roster_parts.h"
#include "enemies/base_enemy.h"
#include "level/flow/gameplay_controller.h"
#include "level/waves/enemies_contain.h"

FIELDS(DifficultBoss28, hardValue, numberEnemy, healthEnemy);
COMPONENT(Boss28, MissionBossTypeB, difficultBoss, listAttackPhase);
RECORD(Boss28AttackState, BaseBossAttackState, thisBoss, difficultBoss);
RECORD(Boss28RunningState, Boss28AttackState, audioEnemySpawn);

// The boss

void Boss28::Validate(Validator& validator) const {
  MissionBossTypeB::Validate(validator);
  validator.Require(listActionAttackState.size() >= 6, "boss 28 has six attacks at least");
  validator.Require(!difficultBoss.empty(), "boss 28 needs the numbers of attacks at which it grows fiercer");
  validator.Require(!listAttackPhase.empty(), "boss 28 needs at least one sequence of attacks");
  for (const auto& sequence : listAttackPhase) {
    validator.Require(!sequence.empty(), "a sequence of boss 28 plays at least one attack");
  }
}

void Boss28::OnFirstFrame() {
  MissionBossTypeB::OnFirstFrame();
  currentHP = HP;
}

// A sequence [a, b, c] plays a, b, c and then a again; only the call after that draws anew.
void Boss28::CallActionAttack() {
  if (listAttackPhase.empty()) return BaseBossFSM::CallActionAttack();
  // A sequence of one, such as [2], plays 2 twice: once as drawn, and once more in the call that
  // sets isEndPhase.
  if (isEndPhase) {
    phaseCurrent = Random::Range(0, static_cast<int>(listAttackPhase.size()));
    isEndPhase = false;
    attackCurrent = 0;
  } else if (attackCurrent < std::ssize(listAttackPhase[phaseCurrent]) - 1) {
    ++attackCurrent;
  } else {
    attackCurrent = 0;
    isEndPhase = true;
  }
  const auto& sequence = listAttackPhase[phaseCurrent];
  CallActionAttack(sequence.empty() ? 0 : sequence[attackCurrent]);
  ++numberAttack;
  // With difficultBoss {3, 6} the third call lifts hardValue to 1 and the sixth to 2, the end of
  // the list. An entry not yet reached does not end the loop, so the numbers must ascend for the
  // levels to come in order.
  for (int level = hardValue; level < std::ssize(difficultBoss); ++level) {
    if (numberAttack >= difficultBoss[level]) {
      ++hardValue;
      break;
    }
  }
}

void Boss28::OnBossDeath() {
  if (EnemiesContain::Instance) EnemiesContain::Instance->KillAll();
  MissionBossTypeB::OnBossDeath();
}

// Its attacks

void Boss28AttackState::Validate(Validator& validator) const {
  validator.Require(bool(thisBoss), "an attack of boss 28 needs thisBoss, for its level");
  if (!thisBoss) return;
  // Counts one past the list: thresholds {3, 6} allow levels 0, 1 and 2, so three rows are needed.
  for (int level = 0; level <= std::ssize(thisBoss->difficultBoss); ++level) {
    validator.Require(
        std::ranges::any_of(difficultBoss, [&](const DifficultBoss28& row) { return row.hardValue == level; }),
        fmt::format("an attack of boss 28 needs a row for its level {}", level));
  }
}

int Boss28AttackState::LookUpDifficulty(int* count) {
  hardValue = thisBoss->hardValue;
  // With no match the result is 0, and the count and the multiplier stay as they were.
  int matched = 0;
  for (const DifficultBoss28& row : difficultBoss) {
    if (row.hardValue != hardValue) continue;
    ++matched;
    enemyMultiHP = static_cast<float>(row.healthEnemy);
    if (count) *count = row.numberEnemy;
  }
  return matched;
}

// A reused enemy may have left the pool immune, as one that died or waited there does.
void Boss28AttackState::SetUpEnemy(Ref<BaseEnemy> enemy) const {
  enemy->LoadData(GameplayController::Instance->enemiesNormalDB.at(0), 1);
  EnemiesContain::Instance->AddActive(enemy);
  enemy->MultiHP(true, enemyMultiHP);
  enemy->canTakeDamage = true;
}

void Boss28RunningState::Begin(Routine attack) { running_.Begin(bossController.Pointer()).Start(std::move(attack)); }

Routine Boss28RunningState::FrameWait(float seconds) const {
  // Leaving the state only makes the wait return early, so a routine that awaits it must ask
  // IsCurrent() before it acts further. A wait of 0 returns without a frame passing.
  while (seconds > 0 && IsCurrent()) {
    co_await NextFrame();
    seconds -= Time::Delta();
  }
}
