/*
 * Checks the timing and the clean-up of boss 22's attacks: the choice of the next one, the
 * two-bank laser, the side guns, the hunting drones and the spray. Each test calls a fresh boss,
 * since several of these attacks carry state from one use to the next. Attacks are reached by
 * index, 2 for the laser, 3 for the side guns, 4 for the drones and 5 for the spray. Most checks
 * sample just before and just after a switch, so their waits add up and can't be changed one at a
 * time.
 */
#include "bosses/roster/boss22/boss22_skills.h"
#include "bosses/roster/boss22/boss22_states.h"
#include "bosses/roster/roster_arena.h"
#include "enemies/guns/custom_shoot_bullet.h"

namespace {

class Boss22Test : public RosterArena {
 protected:
  template <class State>
  Ref<State> Attack(int index) const {
    return dynamic_cast<State*>(boss->listActionAttackState.at(index).Pointer());
  }
  Ref<Boss22Lazer> Laser() const { return Attack<Boss22LaserShooting>(2)->lazer; }
  // A line counts as burning when it is visibly wide or when its collider is on, so a false result
  // means that the whole bank is both unseen and harmless.
  static bool Burning(const std::vector<Ref<LineRenderer>>& bank) {
    return std::ranges::any_of(
        bank, [](Ref<LineRenderer> line) { return line->line.width > 0 || line->Get<Collider>()->IsEnabled(); });
  }
};

TEST_F(Boss22Test, NeverEndsWithItsLastAttackTwiceRunning) {
  PlayUnharmed();
  Call(22);
  Ref bee = Ref<Boss22BeeMan>(dynamic_cast<Boss22BeeMan*>(boss.Pointer()));
  int last = static_cast<int>(bee->listActionAttackState.size()) - 1;
  int lasts = 0, fallbacks = 0;
  for (int pick = 0; pick < 300; ++pick) {
    // `temp` holds the index of the latest pick, so it must be read before the call replaces it.
    int before = bee->temp;
    bee->CallActionAttack();
    if (before == last) {
      EXPECT_NE(bee->temp, last) << "pick " << pick;
      // After the last attack a pick may land on that attack again, and index 3 is then taken in
      // its place. Index 3 can also be an ordinary pick, so this counts more than the fallbacks
      // alone.
      fallbacks += bee->temp == 3;
    }
    lasts += bee->temp == last;
    EXPECT_TRUE(IsAttacking(bee->temp));
  }
  // Both totals depend on chance. The 300 picks are there to make a run without either outcome
  // very unlikely.
  EXPECT_GT(lasts, 0);
  EXPECT_GT(fallbacks, 0) << "the mixed pick walks back onto the last attack now and then";
}

TEST_F(Boss22Test, TheLaserGrowsLeftThenRightAndAnEarlyStopLeavesNothingToGrow) {
  PlayUnharmed();
  Call(22);
  Ref laser = Laser();
  laser->Shoot();
  Run(0.9s);
  EXPECT_TRUE(laser->alertLeft->IsActive());
  EXPECT_FALSE(Burning(laser->allLineLeft));
  // Now 1.1 s plus `time` after the shot, long enough for the left bank to have grown and for the
  // right one to be still in its warning.
  Run(0.2s + std::chrono::duration<float>(laser->time));
  EXPECT_TRUE(Burning(laser->allLineLeft));
  EXPECT_TRUE(laser->alertRight->IsActive()) << "the right bank warns while the left one burns";
  EXPECT_FALSE(Burning(laser->allLineRight));

  // Withdrawn before the right bank began: it must not grow afterwards, and both banks stay harmless.
  laser->StopShoot();
  Run(4s);
  EXPECT_FALSE(Burning(laser->allLineLeft));
  EXPECT_FALSE(Burning(laser->allLineRight));
  EXPECT_FALSE(laser->effectRight->IsActive());
}

TEST_F(Boss22Test, TheAttackWithdrawsTheLaserASecondBeforeItsTimeIsUp) {
  PlayUnharmed();
  Call(22);
  Ref state = Attack<Boss22LaserShooting>(2);
  boss->CallActionAttack(2);
  // The laser is withdrawn 1 s before `attackTime`. The samples fall 1.1 s before the end, when it
  // burns, 0.9 s before, when the stop has been given, and 0.1 s before, when both banks must be
  // out.
  Run(std::chrono::duration<float>(state->attackTime - 1.1f));
  EXPECT_TRUE(Burning(Laser()->allLineRight));
  EXPECT_FALSE(state->didStop);
  Run(0.2s);
  EXPECT_TRUE(state->didStop);
  Run(0.8s);
  EXPECT_FALSE(Burning(Laser()->allLineLeft));
  EXPECT_FALSE(Burning(Laser()->allLineRight));
}

// A drone shot down last time comes back whole: it can be hurt, and has its hit points again.
TEST_F(Boss22Test, ShootingTheFirstDroneEndsTheHuntAndItComesBackWholeNextTime) {
  PlayUnharmed();
  Call(22);
  Ref hunt = Attack<Boss22SpawnEnemy>(4);
  boss->CallActionAttack(4);
  // The first drone decides how long the hunt lasts, so it is the one to shoot. The same object is
  // kept for the second hunt, which shows that the drones are reused.
  Ref first = hunt->_listEnemy.front();
  ASSERT_TRUE(RunUntil([&] { return first->IsActive(); }, 5s));
  EXPECT_TRUE(IsAttacking(4));
  first->TakeDamage(first->currentHP * 10, false);
  ASSERT_TRUE(RunUntil([&] { return !IsAttacking(4); }, 1s)) << "the hunt ends when the first drone is gone";
  for (Ref drone : hunt->_listEnemy) EXPECT_FALSE(drone->IsActive()) << "its other drones go with it";

  boss->CallActionAttack(4);
  ASSERT_TRUE(RunUntil([&] { return first->IsActive(); }, 5s));
  EXPECT_TRUE(first->canTakeDamage);
  EXPECT_GT(first->currentHP, 0);
  float hp = first->currentHP;
  // Flags alone would not prove it open to damage, so a single point is dealt and the loss
  // measured.
  first->TakeDamage(1, false);
  EXPECT_LT(first->currentHP, hp);
}

// Left first from a fresh boss, then right, a second each; the tenth tick, a right one, ends both guns at once.
TEST_F(Boss22Test, ItsSideGunsTakeTurnsASecondEachTenTimes) {
  PlayUnharmed();
  Call(22);
  Ref chase = Attack<Boss22AutoShootingChase>(3);
  boss->CallActionAttack(3);
  // The guns are looked at as each second begins: ticks 0, 2, 4, 6 and 8 find the left one firing,
  // the odd ones the right. After nine waits the tenth tick has come, and both are silent.
  for (int tick = 0; tick < 9; ++tick) {
    bool left = tick % 2 == 0;
    SCOPED_TRACE(tick);
    EXPECT_EQ(chase->leftShoot->isShooting, left);
    EXPECT_EQ(chase->rightShoot->isShooting, !left);
    Run(1s);
  }
  EXPECT_FALSE(chase->leftShoot->isShooting);
  EXPECT_FALSE(chase->rightShoot->isShooting);
}

// Its guns fire for `totalTime`, and then it holds, silent, until `totalTime` + 6 s after they began.
TEST_F(Boss22Test, TheSprayHoldsSilentUntilItsWindowHasPassed) {
  PlayUnharmed();
  Call(22);
  Ref spray = Attack<Boss22CustomShootWaitEndState>(5);
  // The silent hold depends on this setting, so without it the times below would mean nothing.
  ASSERT_TRUE(spray->moreTime);
  Ref gun = spray->listCustomAttackConfigA.at(0).customShoot;
  boss->CallActionAttack(5);
  EXPECT_TRUE(gun->isShooting);
  Run(std::chrono::duration<float>(spray->totalTime - 0.1f));
  EXPECT_TRUE(gun->isShooting);
  Run(0.1s);
  EXPECT_FALSE(gun->isShooting) << "silent for the hold";
  // This reaches `totalTime` + 5.8 s, still inside the hold, and the next wait reaches `totalTime`
  // + 6.1 s, just past it.
  Run(5.8s);
  EXPECT_TRUE(IsAttacking(5));
  Run(0.3s);
  EXPECT_FALSE(IsAttacking(5));
}

TEST_F(Boss22Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(22, {0.3s, 1.6s, 4.5s}); }

}  // namespace
