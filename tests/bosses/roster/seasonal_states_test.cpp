/*
 * Calls boss 14 and checks that leaving an attack early undoes what that attack switched on: the
 * pitch hides, and the frame stops lunging and spins again.
 */
#include "bosses/roster/seasonal/seasonal_states.h"
#include "bosses/roster/roster_arena.h"

namespace {

class SeasonalStatesTest : public RosterArena {
 protected:
  template <class State>
  Ref<State> Attack(int index) const {
    // Null if the attack at this index is of another class, where StateAt would throw.
    return dynamic_cast<State*>(boss->listActionAttackState.at(index).Pointer());
  }
};

TEST_F(SeasonalStatesTest, ThePitchShowsOnlyWhileTheKicksLastAndStaysWhereItLies) {
  PlayUnharmed();
  Call(14);
  Ref kicks = Attack<BossSoccerShootState>(0);
  Ref pitch = kicks->border;
  ASSERT_TRUE(pitch);
  EXPECT_FALSE(pitch->IsActive());
  EXPECT_FALSE(pitch->IsUnder(boss)) << "it does not ride on the boss";
  boss->CallActionAttack(0);
  EXPECT_TRUE(pitch->IsActive());
  Run(1s);
  EXPECT_EQ(pitch->Position(), Vec3(0));
  boss->CallActionAttack(2);
  EXPECT_FALSE(pitch->IsActive());
}

TEST_F(SeasonalStatesTest, TheFrameLungesDuringItsAttackAndSpinsAgainWhenLeftEarly) {
  PlayUnharmed();  // a lunge that downs the ship would pause the game for its continue
  Call(14);
  Ref lunge = Attack<BossStateGreenLine>(1);
  Ref frame = lunge->followGreenLine;
  Run(5s);  // the frame warms up
  boss->CallActionAttack(1);
  EXPECT_TRUE(frame->isShoot);
  EXPECT_EQ(frame->timesValue, 1) << "the first of its lunges";
  Run(1.5s);
  boss->CallActionAttack(2);
  EXPECT_FALSE(frame->isShoot);
  Vec3 turn = frame->fatherTrans->LocalEuler();
  Run(0.5s);
  EXPECT_NE(frame->fatherTrans->LocalEuler(), turn) << "it spins again";
  // Read after the switch, so that a lunge still pending would raise the count within the 3 s.
  int lunges = frame->timesValue;
  Run(3s);
  EXPECT_EQ(frame->timesValue, lunges) << "the chain stopped";
}

// Three moments by three endings make nine fights for each attack.
TEST_F(SeasonalStatesTest, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(14, {0.3s, 2s, 4s}); }

}  // namespace
