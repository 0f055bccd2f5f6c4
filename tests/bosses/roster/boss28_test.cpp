#include "bosses/roster/boss28/boss28_enemies.h"
#include "bosses/roster/boss28/boss28_phases.h"
#include "bosses/roster/roster_arena.h"

namespace {

class Boss28Test : public RosterArena {
 protected:
  Ref<Boss28> Carrier() const { return boss.As<Boss28>(); }
  int Entered() const {
    for (int i = 0; i < std::ssize(boss->listActionAttackState); ++i) {
      if (IsAttacking(i)) return i;
    }
    return -1;
  }
};

// A sequence plays through and its first entry once more; the level rises by one as each threshold is reached, and
// an attack sees the level of the attacks before it.
TEST_F(Boss28Test, PlaysItsSequencesThroughAndGrowsFiercerWithItsAttacks) {
  PlayUnharmed();
  Call(28);
  Ref carrier = Carrier();
  carrier->listAttackPhase = {{1, 5, 2}};
  carrier->difficultBoss = {2, 4, 6};
  carrier->numberAttack = carrier->hardValue = 0;
  carrier->isEndPhase = true;
  struct Step {
    int attack, level;
  };
  int before = 0;
  for (Step step : std::vector<Step>{{1, 0}, {5, 1}, {2, 1}, {1, 2}, {1, 2}, {5, 3}, {2, 3}}) {
    carrier->BossMoveIdle(nullptr, 100);  // as between any two attacks
    carrier->CallActionAttack();
    EXPECT_EQ(Entered(), step.attack);
    EXPECT_EQ(carrier->hardValue, step.level) << "after " << carrier->numberAttack << " attacks";
    EXPECT_EQ(StateAt<Boss28AttackState>(step.attack).hardValue, before) << "it sees the level of those before it";
    before = step.level;
  }
}

// With 12 chasers and 3 discharges the orbs swell at chasers 0, 4 and 8, 0.35 s apart each, and each fires its gun
// once.
TEST_F(Boss28Test, TheOrbsDischargeAtChasersZeroFourAndEight) {
  PlayUnharmed();
  Call(28);
  auto& orbs = StateAt<Boss28AttackPhase4>(3);
  for (auto& row : orbs.difficultBoss) row.numberEnemy = 12;
  orbs.numberLazeBall = 3;
  boss->CallActionAttack(3);
  std::vector<float> swells;
  std::vector<bool> swelling(orbs.bullet.size());
  for (float at = 0; at < 5 && IsAttacking(3); at += Time::Delta()) {
    Step();
    for (int i = 0; i < std::ssize(orbs.bullet); ++i) {
      bool now = orbs.bullet[i]->LocalScale().x > 0;
      if (now && !swelling[i]) swells.push_back(at);
      swelling[i] = now;
    }
  }
  ASSERT_EQ(swells.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(swells[i], 0.35f * (4 * i + 1), 0.05f) << "discharge " << i;
}

// A chaser shot down in one swarm comes back from the pool in the next one open to damage.
TEST_F(Boss28Test, ChasersOfALaterSwarmCanBeShotDownAgain) {
  PlayUnharmed();
  Call(28);
  for (int swarm = 0; swarm < 2; ++swarm) {
    SCOPED_TRACE(fmt::format("swarm {}", swarm));
    boss->CallActionAttack(0);
    Run(2.2s);
    auto chasers = Scene::FindAll<EnemyBoss28>();
    ASSERT_FALSE(chasers.empty());
    for (Ref chaser : chasers) {
      EXPECT_TRUE(chaser->canTakeDamage);
      chaser->TakeDamage(chaser->HP * 100, false);
    }
    Step();
    for (Ref chaser : chasers) EXPECT_FALSE(chaser->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !IsAttacking(0); }, 10s));
  }
}

// The bars fall down the field with their riders, and go with the boss.
TEST_F(Boss28Test, LaserBarsFallWithTheirRidersAndGoWithTheBoss) {
  PlayUnharmed();
  Call(28);
  boss->CallActionAttack(5);
  Ref<LazeBoss28> bar;
  ASSERT_TRUE(RunUntil(
      [&] {
        auto bars = Scene::FindAll<LazeBoss28>();
        if (!bars.empty()) bar = bars.front();
        return bool(bar);
      },
      3s));
  Run(2s);
  EXPECT_TRUE(bar->_collider->IsEnabled());
  EXPECT_TRUE(bar->enemy && bar->enemy->IsActive() && bar->enemy->canTakeDamage);
  float y = bar->Position().y;
  Run(1s);
  EXPECT_NEAR(bar->Position().y, y - 1, 0.05f);
  boss->TakeDamage(boss->HP * 10, false);
  Step();
  EXPECT_FALSE(bar->IsActive());
  EXPECT_FALSE(bar->enemy->IsActive());
}

TEST_F(Boss28Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(28, {0.5s, 2.5s, 5s}); }

}  // namespace
